#pragma once

#include <QByteArray>
#include <QString>

// Writes UTF-8 lines, each ended by one LF byte. Made by FolderItem.
class TextOutputStream
{
public:
    enum class Kind {
        // Into the open file from where it stands (created, emptied or appended to).
        Plain,
        // Into a new file of our own beside the target, renamed over it on Close().
        Replacing,
        // Into the existing target itself, all of it at Close(): room for the whole new
        // text is reserved first, so a disk without room leaves the old file as it was.
        InPlace,
    };
    // Made by FolderItem over a file descriptor it has opened, which the stream then owns.
    // target is the path a Replacing stream's temporary file is renamed to.
    TextOutputStream(Kind kind, int fd, const QByteArray& target = {}, const QByteArray& temporary = {});
    // A stream given up without Close(): a replacing one leaves the old file as it was.
    ~TextOutputStream();
    TextOutputStream(const TextOutputStream&) = delete;
    TextOutputStream& operator=(const TextOutputStream&) = delete;

    void WriteLine(const QString& text);
    // Writes what is left and closes. For a replacing stream this is the moment the new file
    // takes the place of the old one. False when anything written did not reach the disk.
    bool Close();
    // The system's reason for the last failure.
    QString ErrorString() const { return m_error; }

private:
    // Passes what is gathered to the system; a failure is recorded with its reason.
    void writePending();
    bool closeReplacing();
    bool closeInPlace();
    // Records the failure with the system's reason for that error number; damaged when the
    // existing file was being written over and may now hold part of the new text.
    void fail(int errorNumber, bool damaged = false);

    Kind m_kind;
    int m_fd;
    QByteArray m_target;
    QByteArray m_temporary;
    QByteArray m_pending; // written, not yet passed to the system
    bool m_failed = false;
    bool m_closed = false;
    QString m_error;
};
