/*
 * Builds a push button that starts without Qt's auto-default behaviour in dialogs.
 */
#include "platform/PushButton.h"

PushButton::PushButton(QWidget* parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
}
