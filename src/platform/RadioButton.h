#pragma once

#include <QRadioButton>

// A radio button. Buttons with one parent form an exclusive group; none needs to be on.
class RadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit RadioButton(QWidget* parent);

    bool Value() const { return isChecked(); }
    // Turning one on turns the others of its group off; no Action event is raised.
    void SetValue(bool on) { setChecked(on); }
};
