#include "platform/FolderItem.h"

#include "platform/Folders.h"
#include "platform/SystemReason.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FolderItem::FolderItem(const QString& absolutePath)
    : m_path(absolutePath.isEmpty() ? QString() : QDir::cleanPath(absolutePath))
{ }

QString FolderItem::Name() const
{
    return QFileInfo(m_path).fileName();
}

FolderItem FolderItem::Parent() const
{
    if (!IsValid())
        return FolderItem();
    const QString parent = QFileInfo(m_path).path();
    return parent == m_path ? FolderItem() : FolderItem(parent);
}

bool FolderItem::Exists() const
{
    return IsValid() && QFileInfo::exists(m_path);
}

bool FolderItem::IsFolder() const
{
    return IsValid() && QFileInfo(m_path).isDir();
}

namespace {

// A line break, a tab or a NUL in a file name would make a file no one can type or list
// cleanly, and a NUL would cut the name short.
bool holdsControlCharacter(const QString& name)
{
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

} // namespace

FolderItem FolderItem::Child(const QString& name) const
{
    if (!IsValid() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || holdsControlCharacter(name))
        return FolderItem();
    return FolderItem(m_path + QLatin1Char('/') + name);
}

namespace {

// open(2), tried again when a signal cuts it short.
int openFile(const QByteArray& path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(path.constData(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

std::unique_ptr<TextOutputStream> openPlain(const QString& path, int flags, QString& error)
{
    const int fd = openFile(QFile::encodeName(path), O_WRONLY | O_CREAT | flags, 0666);
    if (fd < 0) {
        error = SystemReasonFor(errno);
        return nullptr;
    }
    error.clear();
    return std::make_unique<TextOutputStream>(TextOutputStream::Kind::Plain, fd);
}

// A new file of our own in folder, under a short name whatever the target's (so a target
// whose name nearly fills the file system's limit can still be replaced), hidden from a
// listing. Gives the descriptor, or -1 with the reason in errno.
int createTemporary(const QByteArray& folder, mode_t mode, QByteArray& path)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray prefix = folder + (folder.endsWith('/') ? ".ombrelix-" : "/.ombrelix-");
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = prefix;
        for (int i = 0; i < 6; ++i)
            path += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        const int fd = openFile(path, O_WRONLY | O_CREAT | O_EXCL, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::unique_ptr<TextOutputStream> FolderItem::CreateTextFile() const
{
    if (!IsValid())
        return nullptr;
    return openPlain(m_path, O_TRUNC, m_lastError);
}

std::unique_ptr<TextOutputStream> FolderItem::AppendToTextFile() const
{
    if (!IsValid())
        return nullptr;
    return openPlain(m_path, O_APPEND, m_lastError);
}

std::unique_ptr<TextOutputStream> FolderItem::ReplaceTextFile() const
{
    if (!IsValid())
        return nullptr;
    // A link is followed: the file it names is the one replaced, and the link stays.
    QFileInfo existing(m_path);
    QString finalPath = m_path;
    if (existing.isSymLink()) {
        int depth = 128;
        while (--depth && existing.isSymLink())
            existing.setFile(existing.symLinkTarget());
        if (depth > 0)
            finalPath = existing.filePath();
    }
    const QByteArray target = QFile::encodeName(finalPath);
    // A name the folder cannot hold, or a path that leads nowhere, is refused before anything
    // is written, with the system's reason.
    struct stat old = {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT) {
        m_lastError = SystemReasonFor(errno);
        return nullptr;
    }
    if (exists && S_ISDIR(old.st_mode)) {
        m_lastError = QStringLiteral("c'est un dossier");
        return nullptr;
    }
    // Renaming a new file over a write-protected one would go through; its protection is
    // respected instead.
    if (exists && !existing.isWritable()) {
        m_lastError = QStringLiteral("le fichier existant est protégé en écriture");
        return nullptr;
    }

    // Until it takes the old file's permissions, the new file is for our eyes only.
    QByteArray temporary;
    const int fd = createTemporary(QFile::encodeName(QFileInfo(finalPath).path()), exists ? 0600 : 0666, temporary);
    if (fd >= 0) {
        if (exists)
            (void)::fchmod(fd, old.st_mode & 0777);
        m_lastError.clear();
        return std::make_unique<TextOutputStream>(TextOutputStream::Kind::Replacing, fd, target, temporary);
    }
    const int refused = errno;
    // A shared folder may let us change a file but not make one beside it: there the new
    // text can only go into the existing file itself, once there is room for all of it.
    if ((refused == EACCES || refused == EPERM) && exists && S_ISREG(old.st_mode)) {
        // Read access too where the file gives it: where the file system keeps no room in
        // advance, the C library reserves it by reading each block and writing where it is
        // empty.
        int inPlace = openFile(target, O_RDWR);
        if (inPlace < 0 && errno == EACCES)
            inPlace = openFile(target, O_WRONLY);
        if (inPlace < 0) {
            m_lastError = SystemReasonFor(errno);
            return nullptr;
        }
        m_lastError.clear();
        return std::make_unique<TextOutputStream>(TextOutputStream::Kind::InPlace, inPlace, target);
    }
    m_lastError = SystemReasonFor(refused);
    return nullptr;
}

std::unique_ptr<TextInputStream> FolderItem::OpenAsTextFile() const
{
    if (!IsValid())
        return nullptr;
    if (IsFolder()) {
        m_lastError = QStringLiteral("c'est un dossier");
        return nullptr;
    }
    // A pipe or a device could block or never end: only regular files are read.
    if (const QFileInfo info(m_path); info.exists() && !info.isFile()) {
        m_lastError = QStringLiteral("ce n'est pas un fichier ordinaire");
        return nullptr;
    }
    auto file = std::make_unique<QFile>(m_path);
    // The stream gathers its lines in a buffer of its own.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_lastError = SystemReason(file->errorString());
        return nullptr;
    }
    m_lastError.clear();
    return std::unique_ptr<TextInputStream>(new TextInputStream(std::move(file)));
}

QPixmap FolderItem::OpenAsPicture() const
{
    if (!IsValid() || !QFileInfo(m_path).isFile())
        return QPixmap();
    QImageReader reader(m_path);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

FolderItem GetFolderItem(const QString& path, int /*mode*/)
{
    const FolderItem program(Folders::programFolder());
    if (path.isEmpty())
        return program;
    return program.Child(path);
}

FolderItem GetApplicationBundleResources()
{
    const FolderItem resources(Folders::resourcesFolder());
    return resources.IsFolder() ? resources : FolderItem();
}
