/*
 * Push button kept out of keyboard focus and of dialogs' automatic Enter-key default.
 */
#include "platform/BevelButton.h"

BevelButton::BevelButton(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}
