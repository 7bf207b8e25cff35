/*
 * Keeps one process-wide script state, with answers queued on one side and messages and dialogs
 * recorded on the other.
 */
#include "platform/ModalScript.h"

#include <QQueue>

namespace {
struct State
{
    bool active = false;
    QQueue<QString> answers; // empty string = cancel
    QStringList messages;
    QList<ModalScript::DialogRecord> dialogs;
};
State& state()
{
    static State s;
    return s;
}
} // namespace

namespace ModalScript {

void start()
{
    // Replacing the whole state drops answers and records left from an earlier run.
    state() = State();
    state().active = true;
}

void stop()
{
    state() = State();
}

bool active()
{
    return state().active;
}

void answerFile(const QString& path)
{
    state().answers.enqueue(path);
}
void answerCancel()
{
    state().answers.enqueue(QString());
}

QStringList messages()
{
    return state().messages;
}
QList<DialogRecord> dialogs()
{
    return state().dialogs;
}
int pendingAnswers()
{
    return int(state().answers.size());
}

void clearRecords()
{
    // Queued answers and the active flag stay as they are.
    state().messages.clear();
    state().dialogs.clear();
}

void recordMessage(const QString& text)
{
    state().messages.append(text);
}

QString takeAnswer(const DialogRecord& dialog)
{
    state().dialogs.append(dialog);
    // With one answer queued, a second call returns the empty string, which reads as a cancel.
    return state().answers.isEmpty() ? QString() : state().answers.dequeue();
}

} // namespace ModalScript
