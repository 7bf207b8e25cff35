#include "platform/TextInputStream.h"

#include <QFile>

TextInputStream::TextInputStream(std::unique_ptr<QFile> file)
    : m_file(std::move(file))
{ }

TextInputStream::~TextInputStream()
{
    Close();
}

QString TextInputStream::ReadLine()
{
    if (!m_file->isOpen())
        return QString();
    QByteArray line = m_file->readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    return QString::fromUtf8(line);
}

QString TextInputStream::ReadAll()
{
    if (!m_file->isOpen())
        return QString();
    return QString::fromUtf8(m_file->readAll());
}

void TextInputStream::Close()
{
    if (m_file && m_file->isOpen())
        m_file->close();
}
