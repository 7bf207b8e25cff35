#include "platform/FolderItem.h"

#include "platform/Folders.h"
#include "platform/SystemReason.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <algorithm>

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

std::unique_ptr<TextOutputStream> openPlain(const QString& path, QIODevice::OpenMode mode, QString& error)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(mode)) {
        error = SystemReason(file->errorString());
        return nullptr;
    }
    error.clear();
    return std::unique_ptr<TextOutputStream>(new TextOutputStream(std::move(file)));
}

} // namespace

std::unique_ptr<TextOutputStream> FolderItem::CreateTextFile() const
{
    if (!IsValid())
        return nullptr;
    return openPlain(m_path, QIODevice::WriteOnly | QIODevice::Truncate, m_lastError);
}

std::unique_ptr<TextOutputStream> FolderItem::AppendToTextFile() const
{
    if (!IsValid())
        return nullptr;
    return openPlain(m_path, QIODevice::WriteOnly | QIODevice::Append, m_lastError);
}

std::unique_ptr<TextOutputStream> FolderItem::ReplaceTextFile() const
{
    if (!IsValid())
        return nullptr;
    if (IsFolder()) {
        m_lastError = QStringLiteral("c'est un dossier");
        return nullptr;
    }
    const QFileInfo target(m_path);
    if (target.exists() && !target.isWritable()) {
        m_lastError = QStringLiteral("le fichier existant est protégé en écriture");
        return nullptr;
    }
    auto file = std::make_unique<QSaveFile>(m_path);
    if (file->open(QIODevice::WriteOnly)) {
        m_lastError.clear();
        return std::unique_ptr<TextOutputStream>(new TextOutputStream(std::move(file)));
    }
    // A shared folder may let us change a file but not make one beside it: there the new
    // text can only go into the existing file itself, as a plain create-and-write would.
    if (target.isFile() && !QFileInfo(target.path()).isWritable())
        return openPlain(m_path, QIODevice::WriteOnly | QIODevice::Truncate, m_lastError);
    m_lastError = SystemReason(file->errorString());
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
