#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;

// Reads a text file, every character kept (a leading U+FEFF included). Each text it gives, a
// line or the rest of the file, is decoded alone by TextFromFileBytes: UTF-8, where bytes that
// are not valid UTF-8 become U+FFFD, unless the text holds bytes of 0x80 or more and no valid
// UTF-8 sequence, which is read as Windows-1252. Made by FolderItem.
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

    // The next line without the LF that ends it; a CR before that LF stays in the line. The
    // empty text past the end.
    QString ReadLine();
    // The next count lines, as ReadLine gives them (the empty text for each past the end),
    // except that CR LF is the line end when every one of these lines that has a line end
    // ends in CR LF, as in a file saved on Windows: it then reads as its LF twin. Otherwise
    // every CR stays in its line. Decided from these lines alone.
    QStringList ReadLines(int count);
    // The rest of the file as one text, line ends kept as they are.
    QString ReadAll();
    void Close();

    // Why a read failed, as the system says it; empty while every read has succeeded. After
    // a failure nothing more is read, and what the stream gave is incomplete.
    QString ErrorString() const { return m_error; }

private:
    // The next line's text, CR kept; ended says whether an LF ended it.
    QString nextLine(bool& ended);
    // Moves the unread bytes to the front of the buffer and adds what the file gives next;
    // false at the end of the file or once a read has failed.
    bool fill();
    // Appends the rest of the file to bytes, as far as it could be read.
    void readRest(QByteArray& bytes);
    // Records a failed read.
    void fail();

    std::unique_ptr<QFile> m_file;
    // Bytes read from the file; those before m_pos have been handed out.
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    QString m_error;
};
