#include "platform/TextInputStream.h"

#include "platform/TextFunctions.h"

#include <QFile>

#include <algorithm>
#include <cstring>

TextInputStream::TextInputStream(std::unique_ptr<QFile> file)
    : m_file(std::move(file))
{ }

TextInputStream::~TextInputStream()
{
    Close();
}

bool TextInputStream::fill()
{
    const qsizetype unread = m_buffer.size() - m_pos;
    if (m_pos > 0) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_pos, size_t(unread));
        m_buffer.resize(unread);
        m_pos = 0;
    }
    // A line longer than one read takes the rest of the file in one read, as ReadAll does,
    // rather than through a buffer that grows and is copied step by step; doubling keeps
    // even a file that grows while read linear.
    const qint64 want = unread < ChunkSize ? ChunkSize : std::max<qint64>(ChunkSize, m_file->size() - m_file->pos());
    if (m_buffer.capacity() < unread + want)
        m_buffer.reserve(std::max(unread + want, 2 * m_buffer.capacity()));
    m_buffer.resize(unread + want);
    const qint64 got = m_file->read(m_buffer.data() + unread, want);
    m_buffer.resize(unread + std::max<qint64>(got, 0));
    return got > 0;
}

QString TextInputStream::ReadLine()
{
    if (!m_file->isOpen())
        return QString();
    // Bytes from m_pos up to here hold no LF: each byte is looked at once.
    qsizetype scanned = m_pos;
    for (;;) {
        const char* data = m_buffer.constData();
        if (const void* lf = std::memchr(data + scanned, '\n', size_t(m_buffer.size() - scanned))) {
            const qsizetype end = static_cast<const char*>(lf) - data;
            const qsizetype cut = end > m_pos && data[end - 1] == '\r' ? end - 1 : end;
            QString line = TextFromUtf8(QByteArrayView(data + m_pos, cut - m_pos));
            m_pos = end + 1;
            return line;
        }
        scanned = m_buffer.size() - m_pos; // where the scan goes on once fill() has moved the bytes
        if (!fill()) {
            // The last line, without a line end.
            QString line = TextFromUtf8(QByteArrayView(m_buffer.constData() + m_pos, m_buffer.size() - m_pos));
            m_buffer.clear();
            m_pos = 0;
            return line;
        }
    }
}

QString TextInputStream::ReadAll()
{
    if (!m_file->isOpen())
        return QString();
    if (m_pos == m_buffer.size()) {
        m_buffer.clear();
        m_pos = 0;
        return TextFromUtf8(m_file->readAll());
    }
    QByteArray rest = m_buffer.mid(m_pos) + m_file->readAll();
    m_buffer.clear();
    m_pos = 0;
    return TextFromUtf8(rest);
}

void TextInputStream::Close()
{
    if (m_file && m_file->isOpen())
        m_file->close();
    m_buffer.clear();
    m_pos = 0;
}
