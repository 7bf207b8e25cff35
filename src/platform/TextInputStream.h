#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

// Reads a text file as UTF-8, every character kept (a leading U+FEFF included); bytes that
// are not valid UTF-8 become U+FFFD. Made by FolderItem.
//
// A read that fails ends the text as the end of the file would; ErrorString() tells them apart.
class TextInputStream
{
public:
    // Bytes taken from the file at a time; a longer line takes the rest of the file at once.
    static constexpr qsizetype ChunkSize = 256 * 1024;

    // Made by FolderItem over a device it has opened.
    explicit TextInputStream(std::unique_ptr<QFile> file);
    ~TextInputStream();

    // The next line without its line end: an LF, or a CR and an LF, so a file from a system
    // that ends its lines with CR LF reads as its LF twin. Any other CR stays in the line.
    // The empty text past the end.
    QString ReadLine();
    // The rest of the file as one text, line ends kept as they are.
    QString ReadAll();
    void Close();

    // Why a read failed, as the system says it; empty while every read has succeeded. After
    // a failure nothing more is read, and what the stream gave is incomplete.
    QString ErrorString() const { return m_error; }

private:
    // Moves the unread bytes to the front of the buffer and adds what the file gives next;
    // false at the end of the file or once a read has failed.
    bool fill();
    // Appends the rest of the file to bytes; false when a read failed.
    bool readRest(QByteArray& bytes);
    // Records a failed read.
    void fail();

    std::unique_ptr<QFile> m_file;
    // Bytes read from the file; those before m_pos have been handed out.
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    QString m_error;
};
