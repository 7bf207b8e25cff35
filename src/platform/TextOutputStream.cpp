#include "platform/TextOutputStream.h"

#include <QFileDevice>
#include <QSaveFile>

TextOutputStream::TextOutputStream(std::unique_ptr<QFileDevice> device)
    : m_device(std::move(device))
{
}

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
    if (m_device->write(bytes) != bytes.size()) {
        m_failed = true;
        m_error = m_device->errorString();
    }
}

bool TextOutputStream::Close()
{
    if (m_closed)
        return !m_failed;
    m_closed = true;
    if (auto* save = qobject_cast<QSaveFile*>(m_device.get())) {
        if (m_failed) {
            save->cancelWriting();
            return false;
        }
        if (!save->commit()) {
            m_failed = true;
            m_error = save->errorString();
        }
        return !m_failed;
    }
    if (!m_failed && !m_device->flush()) {
        m_failed = true;
        m_error = m_device->errorString();
    }
    m_device->close();
    if (!m_failed && m_device->error() != QFileDevice::NoError) {
        m_failed = true;
        m_error = m_device->errorString();
    }
    return !m_failed;
}
