#pragma once

#include "platform/RadioButton.h"

// One of the five difficulty buttons, an element of the control array "diffchoice".
class diffchoice : public RadioButton
{
    Q_OBJECT

public:
    explicit diffchoice(QWidget* parent);

    void Constructor(int index);
    int Index() const { return m_index; }

private:
    int m_index = -1;
};
