#include "platform/TextOutputStream.h"
#include "platform/SystemReason.h"

#include <QFileDevice>
#include <QSaveFile>

TextOutputStream::TextOutputStream(std::unique_ptr<QFileDevice> device)
    : m_device(std::move(device))
{ }

TextOutputStream::~TextOutputStream()
{
    // A stream given up without Close(): a replacing one leaves the old file as it was.
    if (!m_closed) {
        if (auto* save = qobject_cast<QSaveFile*>(m_device.get()))
            save->cancelWriting();
        else
            m_device->close();
    }
}

void TextOutputStream::WriteLine(const QString& text)
{
    if (m_closed || m_failed)
        return;
    QByteArray bytes = text.toUtf8();
    bytes.append('\n');
    // A short write is retried: the retry is what yields the system's reason (disk full...).
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 written = m_device->write(data, left);
        if (written <= 0) {
            fail();
            return;
        }
        data += written;
        left -= written;
    }
}

void TextOutputStream::fail()
{
    m_failed = true;
    m_error = SystemReason(m_device->errorString());
}

bool TextOutputStream::Close()
{
    if (m_closed)
        return !m_failed;
    m_closed = true;
    if (auto* save = qobject_cast<QSaveFile*>(m_device.get())) {
        // commit() of a partly flushed file reports success and keeps the cut file, so the
        // buffer goes out first. A partial flush gives no reason; the retry meets the error.
        if (!m_failed && !save->flush() && !save->flush())
            fail();
        if (m_failed) {
            save->cancelWriting();
            return false;
        }
        if (!save->commit())
            fail();
        return !m_failed;
    }
    if (!m_failed && !m_device->flush())
        fail();
    m_device->close();
    if (!m_failed && m_device->error() != QFileDevice::NoError)
        fail();
    return !m_failed;
}
