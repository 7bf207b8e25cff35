/*
 * Stores a radio button's array index, also as a Qt property.
 */
#include "editor/diffchoice.h"

diffchoice::diffchoice(QWidget* parent)
    : RadioButton(parent)
{ }

void diffchoice::Constructor(int index)
{
    m_index = index;
    setProperty("Index", index);
}
