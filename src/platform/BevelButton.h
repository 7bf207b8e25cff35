#pragma once

#include <QPushButton>

// A command button that shows its caption and never takes the keyboard focus.
class BevelButton : public QPushButton
{
    Q_OBJECT

public:
    explicit BevelButton(QWidget* parent);
};
