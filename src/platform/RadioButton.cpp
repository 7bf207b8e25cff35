/*
 * Builds a radio button with Qt's exclusivity among siblings set explicitly.
 */
#include "platform/RadioButton.h"

RadioButton::RadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    setAutoExclusive(true);
}
