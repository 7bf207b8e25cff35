#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The one seam for modal waits. While a script is active, message boxes and file dialogs
// do not show: a box is recorded and dismissed at once, a dialog records how it was set up
// and gives the next scripted answer. Tests use it; the program never turns it on.
namespace ModalScript {

struct DialogRecord
{
    bool save = false;
    QString title;
    QString initialDirectory;
    QString suggestedFileName;
};

void start(); // turns the script on, with nothing queued and nothing recorded
void stop(); // back to the real boxes and dialogs
bool active();

// The next dialog gives this file (absolute path, existing or not) ...
void answerFile(const QString& path);
// ... or is cancelled. A dialog with nothing queued is cancelled too.
void answerCancel();

QStringList messages(); // texts of the boxes shown, in order
QList<DialogRecord> dialogs(); // dialogs shown, in order
int pendingAnswers(); // answers queued but not yet taken
void clearRecords();

// For the layer itself.
void recordMessage(const QString& text);
// Records the dialog; the answer, or an empty string for a cancel.
QString takeAnswer(const DialogRecord& dialog);

} // namespace ModalScript
