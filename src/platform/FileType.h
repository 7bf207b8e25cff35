#pragma once

#include <QList>
#include <QString>

// A file type the program declares to the system. This desktop has no run-time type
// registration, so the registrations are kept in the process: what the program declared,
// for as long as the object lives. Nothing is written to the desktop's MIME database.
class FileType
{
public:
    FileType() = default;
    ~FileType();
    FileType(const FileType&) = delete;
    FileType& operator=(const FileType&) = delete;

    // Changing an attribute of a registered type withdraws its registration first.
    void SetName(const QString& name);
    void SetExtensions(const QString& extensions);
    void SetMacType(const QString& type);
    void SetMacCreator(const QString& creator);

    QString Name() const { return m_name; }
    QString Extensions() const { return m_extensions; }
    QString MacType() const { return m_macType; }
    QString MacCreator() const { return m_macCreator; }

    // Converting the type to text registers it under its four attributes and gives its name.
    QString Operator_Convert();

    bool IsRegistered() const;
    // The types registered now, in registration order.
    static QList<const FileType*> Registered();

private:
    void withdraw();

    QString m_name;
    QString m_extensions;
    QString m_macType;
    QString m_macCreator;
};
