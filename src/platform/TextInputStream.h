#pragma once

#include <QString>

#include <memory>

class QFile;

// Reads a text file as UTF-8; bytes that are not valid UTF-8 become U+FFFD. Made by
// FolderItem.
class TextInputStream
{
public:
    // Made by FolderItem over a device it has opened.
    explicit TextInputStream(std::unique_ptr<QFile> file);
    ~TextInputStream();

    // The next line without its LF; the empty text past the end. A CR is kept: only LF
    // ends a line in our files.
    QString ReadLine();
    // The rest of the file as one text, line ends kept.
    QString ReadAll();
    void Close();

private:
    std::unique_ptr<QFile> m_file;
};
