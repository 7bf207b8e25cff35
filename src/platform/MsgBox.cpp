#include "platform/MsgBox.h"

#include "platform/ModalScript.h"

#include <QApplication>
#include <QMessageBox>

void MsgBox(const QString& text)
{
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
