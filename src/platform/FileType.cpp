/*
 * Keeps the process-wide list of declared file types. Converting a type to text adds it once;
 * changing an attribute or destroying it takes it out, so the bare pointers in the list don't
 * outlive their objects.
 */
#include "platform/FileType.h"

#include "platform/Application.h"

namespace {
QList<const FileType*>& registry()
{
    static QList<const FileType*> types;
    return types;
}
} // namespace

FileType::~FileType()
{
    withdraw();
}

void FileType::withdraw()
{
    if (registry().removeAll(this) > 0)
        RuntimeJournal::note(QStringLiteral("file type withdrawn: ") + m_name);
}

void FileType::SetName(const QString& name)
{
    // Withdrawn before the change, so the journal names the type as it was registered.
    withdraw();
    m_name = name;
}

void FileType::SetExtensions(const QString& extensions)
{
    withdraw();
    m_extensions = extensions;
}

void FileType::SetMacType(const QString& type)
{
    withdraw();
    m_macType = type;
}

void FileType::SetMacCreator(const QString& creator)
{
    withdraw();
    m_macCreator = creator;
}

QString FileType::Operator_Convert()
{
    if (!IsRegistered()) {
        registry().append(this);
        RuntimeJournal::note(QStringLiteral("file type registered: ") + m_name);
    }
    return m_name;
}

bool FileType::IsRegistered() const
{
    return registry().contains(this);
}

QList<const FileType*> FileType::Registered()
{
    return registry();
}
