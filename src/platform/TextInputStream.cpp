#include "platform/TextInputStream.h"

#include "platform/SystemReason.h"
#include "platform/TextFunctions.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {
const QChar CR(0x0D);
} // namespace

TextInputStream::TextInputStream(std::unique_ptr<QFile> file)
    : m_file(std::move(file))
{ }

TextInputStream::~TextInputStream()
{
    Close();
}

void TextInputStream::fail()
{
    // Where the file records no reason, Qt gives "Unknown error".
    m_error = SystemReason(m_file->errorString());
}

bool TextInputStream::fill()
{
    if (!m_error.isEmpty())
        return false;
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
    if (got < 0)
        fail();
    return got > 0;
}

void TextInputStream::readRest(QByteArray& bytes)
{
    if (!m_error.isEmpty())
        return;
    const QByteArray rest = m_file->readAll();
    // readAll stops at a failed read, which the file records.
    if (m_file->error() != QFileDevice::NoError)
        fail();
    if (bytes.isEmpty())
        bytes = rest;
    else
        bytes += rest;
}

QString TextInputStream::nextLine(bool& ended)
{
    ended = false;
    if (!m_file->isOpen())
        return QString();
    // Bytes from m_pos up to here hold no LF: each byte is looked at once.
    qsizetype scanned = m_pos;
    for (;;) {
        const char* data = m_buffer.constData();
        if (const void* lf = std::memchr(data + scanned, '\n', size_t(m_buffer.size() - scanned))) {
            const qsizetype end = static_cast<const char*>(lf) - data;
            QString line = TextFromFileBytes(QByteArrayView(data + m_pos, end - m_pos));
            m_pos = end + 1;
            ended = true;
            return line;
        }
        scanned = m_buffer.size() - m_pos; // where the scan goes on once fill() has moved the bytes
        if (!fill()) {
            // The last line, without a line end.
            QString line = TextFromFileBytes(QByteArrayView(m_buffer.constData() + m_pos, m_buffer.size() - m_pos));
            m_buffer.clear();
            m_pos = 0;
            return line;
        }
    }
}

QString TextInputStream::ReadLine()
{
    bool ended = false;
    return nextLine(ended);
}

QStringList TextInputStream::ReadLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    // The lines that have a line end come first: only the last one read may lack it.
    qsizetype ended = 0;
    bool crLf = true;
    for (int i = 0; i < count; ++i) {
        bool hasEnd = false;
        lines << nextLine(hasEnd);
        if (hasEnd) {
            ++ended;
            crLf = crLf && lines.back().endsWith(CR);
        }
    }
    if (ended > 0 && crLf) {
        for (qsizetype i = 0; i < ended; ++i)
            lines[i].chop(1);
    }
    return lines;
}

QString TextInputStream::ReadAll()
{
    if (!m_file->isOpen())
        return QString();
    QByteArray rest = m_pos == 0 ? std::move(m_buffer) : m_buffer.mid(m_pos);
    m_buffer = QByteArray();
    m_pos = 0;
    readRest(rest);
    return TextFromFileBytes(rest);
}

void TextInputStream::Close()
{
    if (m_file && m_file->isOpen())
        m_file->close();
    m_buffer.clear();
    m_pos = 0;
}
