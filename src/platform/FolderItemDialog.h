#pragma once

#include "platform/FolderItem.h"

#include <QString>

// File dialogs: set up, then ShowModal waits and gives the chosen file (for saving,
// existing or not), or no reference when the user cancels. No type filter: every file is
// listed.
class FolderItemDialog
{
public:
    virtual ~FolderItemDialog() = default;

    void SetInitialDirectory(const FolderItem& folder) { m_initialDirectory = folder; }
    void SetTitle(const QString& title) { m_title = title; }
    void SetSuggestedFileName(const QString& name) { m_suggestedFileName = name; }

    FolderItem ShowModal();

protected:
    explicit FolderItemDialog(bool save)
        : m_save(save)
    { }

private:
    bool m_save;
    FolderItem m_initialDirectory;
    QString m_title;
    QString m_suggestedFileName;
};

class OpenDialog : public FolderItemDialog
{
public:
    OpenDialog()
        : FolderItemDialog(false)
    { }
};

class SaveAsDialog : public FolderItemDialog
{
public:
    SaveAsDialog()
        : FolderItemDialog(true)
    { }
};
