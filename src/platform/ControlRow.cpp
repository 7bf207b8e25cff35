#include "platform/ControlRow.h"

#include "platform/Controls.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>

namespace {

QFont fontOf(const ControlRow& row)
{
    QFont font = QApplication::font();
    if (row.fontName.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0) {
        font.setFamilies({ row.fontName });
        font.setStyleHint(QFont::SansSerif); // a missing face falls back to the sans-serif one
    }
    if (row.fontSize > 0)
        font.setPixelSize(row.fontSize);
    font.setBold(row.bold);
    font.setItalic(row.italic);
    font.setUnderline(row.underline);
    return font;
}

QObject* makeControl(Window* window, QWidget* parent, const ControlRow& row)
{
    if (row.make)
        return row.make(window, parent);
    switch (row.kind) {
    case ControlRow::Kind::EditField:
        return new EditField(parent, row.multiline);
    case ControlRow::Kind::StaticText:
        return new StaticText(parent);
    case ControlRow::Kind::BevelButton:
        return new BevelButton(parent);
    case ControlRow::Kind::PushButton:
        return new PushButton(parent);
    case ControlRow::Kind::RadioButton:
        return new RadioButton(parent);
    case ControlRow::Kind::Rectangle:
        return new Rectangle(parent);
    case ControlRow::Kind::Canvas:
        return new Canvas(parent);
    case ControlRow::Kind::HTMLViewer:
        return new HTMLViewer(parent);
    case ControlRow::Kind::Timer:
        return new Timer(window);
    }
    return nullptr;
}

void applyProperties(Window* window, QObject* object, const ControlRow& row)
{
    if (auto* timer = qobject_cast<Timer*>(object)) {
        timer->SetPeriod(row.timerPeriod);
        timer->SetMode(row.timerMode);
        return;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return;

    // Geometry is given in the window's coordinates, also for a control inside another.
    QRect r = row.rect;
    if (QWidget* parent = widget->parentWidget(); parent && parent != window->Content())
        r.translate(-parent->mapTo(window->Content(), QPoint(0, 0)));
    widget->setGeometry(r);
    widget->setFont(fontOf(row));
    widget->setEnabled(row.enabled);
    if (row.tabIndex >= 0)
        widget->setProperty("TabIndex", row.tabIndex);
    if (!row.accessibleName.isEmpty())
        widget->setAccessibleName(row.accessibleName);

    if (auto* field = qobject_cast<EditField*>(widget)) {
        field->SetText(row.text);
        field->SetReadOnly(row.readOnly);
        field->SetBorder(row.border);
        field->SetVerticalScrollBar(row.scrollbarVertical);
        field->SetAlignment(row.alignment);
        field->SetColors(row.textColor.value_or(QColor(0, 0, 0)), row.backColor.value_or(QColor(0xFF, 0xFF, 0xFF)));
        field->Editor()->setAttribute(Qt::WA_MacShowFocusRect, row.useFocusRing);
        field->setFocusPolicy(row.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        field->Editor()->setFocusPolicy(row.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        if (!row.accessibleName.isEmpty())
            field->Editor()->setAccessibleName(row.accessibleName);
    } else if (auto* label = qobject_cast<StaticText*>(widget)) {
        label->SetText(row.text);
        label->SetMultiline(row.multiline);
        label->SetTextAlign(row.alignment);
        label->SetTextFont(fontOf(row));
        if (row.textColor)
            label->SetTextColor(*row.textColor);
    } else if (auto* rectangle = qobject_cast<Rectangle*>(widget)) {
        rectangle->SetFillColor(row.fillColor.value_or(QColor(0xFF, 0xFF, 0xFF)));
        rectangle->SetBorder(row.borderWidth, row.borderColor);
    } else if (auto* viewer = qobject_cast<HTMLViewer*>(widget)) {
        viewer->setFocusPolicy(row.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(row.text);
        if (qobject_cast<BevelButton*>(widget))
            button->setFocusPolicy(Qt::NoFocus);
        else
            button->setFocusPolicy(row.tabStop ? Qt::StrongFocus : Qt::NoFocus);
        if (auto* radio = qobject_cast<RadioButton*>(widget)) {
            if (row.textColor) {
                QPalette p = radio->palette();
                p.setColor(QPalette::WindowText, *row.textColor);
                radio->setPalette(p);
            }
        }
    }
    widget->show();
}

void wireAction(Window* window, QObject* object, const ControlRow& row)
{
    if (!row.action)
        return;
    const auto action = row.action;
    if (auto* timer = qobject_cast<Timer*>(object)) {
        QObject::connect(timer, &Timer::action, window,
            [window, timer, action] { window->RaiseEvent(timer, [&] { action(window); }); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        QObject::connect(button, &QAbstractButton::clicked, window,
            [window, button, action] { window->RaiseEvent(button, [&] { action(window); }); });
    }
}

} // namespace

QObject* BuildControl(Window* window, const ControlRow& row)
{
    QWidget* parent = window->Content();
    if (!row.parent.isEmpty()) {
        if (auto* p = window->Find<QWidget>(row.parent))
            parent = p;
    }
    QObject* control = makeControl(window, parent, row);
    window->AddControl(control, row.name, row.index);
    if (row.backdrop) {
        if (auto* canvas = qobject_cast<Canvas*>(control))
            canvas->SetBackdrop(row.backdrop());
    }
    applyProperties(window, control, row);
    wireAction(window, control, row);
    return control;
}

void BuildControls(Window* window, const std::vector<ControlRow>& rows)
{
    for (const ControlRow& row : rows)
        BuildControl(window, row);
}
