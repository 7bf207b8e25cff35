#include "platform/FolderItemDialog.h"

#include "platform/ModalScript.h"

#include <QApplication>
#include <QFileDialog>

FolderItem FolderItemDialog::ShowModal()
{
    if (ModalScript::active()) {
        ModalScript::DialogRecord record;
        record.save = m_save;
        record.title = m_title;
        record.initialDirectory = m_initialDirectory.Path();
        record.suggestedFileName = m_suggestedFileName;
        const QString answer = ModalScript::takeAnswer(record);
        return answer.isEmpty() ? FolderItem() : FolderItem(answer);
    }

    // Qt's own dialog, so it looks and behaves the same on every desktop and speaks French.
    QFileDialog dialog(QApplication::activeWindow(), m_title, m_initialDirectory.Path());
    dialog.setObjectName(QStringLiteral("FolderItemDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (m_save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The caller may write another name than the one typed (a card file gets ".sav"), so
        // the dialog asks nothing about the typed one.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!m_suggestedFileName.isEmpty())
            dialog.selectFile(m_suggestedFileName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted)
        return FolderItem();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? FolderItem() : FolderItem(files.first());
}
