#pragma once

#include <QPushButton>

// A plain push button.
class PushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(QWidget* parent);
};
