#include "platform/MsgBox.h"

#include "platform/BusyCursor.h"
#include "platform/ModalScript.h"

#include <QApplication>
#include <QMessageBox>

void MsgBox(const QString& text)
{
    BusyCursor::RestoreAll();
    if (ModalScript::active()) {
        ModalScript::recordMessage(text);
        return;
    }
    QMessageBox box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setWindowTitle(QStringLiteral("Ombrelix"));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

QString NamedInMessage(const QString& name)
{
    // The start and the end of a name tell most: the folder it is in, the file and its kind.
    constexpr qsizetype Head = 24;
    constexpr qsizetype Tail = 35;
    QString shown = name;
    if (name.size() > Head + Tail + 1) {
        qsizetype head = Head;
        qsizetype tail = name.size() - Tail;
        // A character outside the BMP is not cut in two.
        if (name[head - 1].isHighSurrogate())
            --head;
        if (name[tail].isLowSurrogate())
            ++tail;
        shown = name.left(head) + QChar(0x2026) + name.mid(tail);
    }
    return QStringLiteral("« %1 »").arg(shown);
}
