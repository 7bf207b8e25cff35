#pragma once

#include <QString>

#include <memory>

class QFileDevice;

// Writes UTF-8 lines, each ended by one LF byte. Made by FolderItem.
class TextOutputStream
{
public:
    // Made by FolderItem over a device it has opened.
    explicit TextOutputStream(std::unique_ptr<QFileDevice> device);
    ~TextOutputStream();

    void WriteLine(const QString& text);
    // Flushes and closes. For a replacing stream this is the moment the new file takes the
    // place of the old one. False when anything written did not reach the disk.
    bool Close();
    // The system's reason for the last failure.
    QString ErrorString() const { return m_error; }

private:
    // Records the failure with the system's reason.
    void fail();

    std::unique_ptr<QFileDevice> m_device;
    bool m_failed = false;
    bool m_closed = false;
    QString m_error;
};
