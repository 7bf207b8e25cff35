#pragma once

#include <QPixmap>
#include <QString>

#include <memory>
#include <optional>

class TextInputStream;
class TextOutputStream;

// A reference to a file or folder, existing or not. A default-made item is "no reference":
// what a lookup gives when no file can be named (IsValid() false); every operation on it
// fails softly.
class FolderItem
{
public:
    FolderItem() = default;
    explicit FolderItem(const QString& absolutePath);

    bool IsValid() const { return !m_path.isEmpty(); }
    QString Path() const { return m_path; }
    QString Name() const;
    FolderItem Parent() const;
    bool Exists() const;
    bool IsFolder() const;

    // The item of that name inside this folder, existing or not. A name that would leave
    // the folder (a path separator, "." or ".."), holds a control character (below U+0020,
    // or U+007F) or is empty gives no reference.
    FolderItem Child(const QString& name) const;

    // Creates or empties the file; the stream writes from its start.
    std::unique_ptr<TextOutputStream> CreateTextFile() const;
    // Writes after the file's present end.
    std::unique_ptr<TextOutputStream> AppendToTextFile() const;
    // Writes a new file beside the target, under a short name of its own whatever the
    // target's, and renames it over the target on Close(), so a failed write leaves any older
    // file whole; the older file's permissions are kept, a link is followed to its file. Only
    // where the folder refuses that new file and the target exists and may be written is the
    // target written directly, all at Close() once room for the whole text is reserved: a
    // disk without room leaves it whole too. Where the file system reserves no room and the
    // write then fails, the reason says the existing file may be incomplete.
    std::unique_ptr<TextOutputStream> ReplaceTextFile() const;
    // Reads from the first byte; null when the item is a folder, missing or unreadable.
    std::unique_ptr<TextInputStream> OpenAsTextFile() const;

    // Null pixmap when the file is missing or not a picture.
    QPixmap OpenAsPicture() const;

    // Why the last Create/Append/Replace/Open on this item failed, as the system says it.
    QString LastError() const { return m_lastError; }

    bool operator==(const FolderItem& other) const { return m_path == other.m_path; }

private:
    QString m_path;
    mutable QString m_lastError;
};

// "" gives the program's folder; a bare name the file of that name in it, existing or
// not; anything that is not a bare name gives no reference. mode is always 0 here.
FolderItem GetFolderItem(const QString& path, int mode = 0);

// The resources folder, or no reference when it does not exist.
FolderItem GetApplicationBundleResources();
