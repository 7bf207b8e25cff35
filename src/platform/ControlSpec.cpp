#include "platform/ControlSpec.h"

#include "platform/Controls.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>

namespace {

QFont fontOf(const ControlSpec& spec)
{
    QFont font = QApplication::font();
    if (spec.fontName.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0) {
        font.setFamilies({ spec.fontName });
        font.setStyleHint(QFont::SansSerif); // a missing face falls back to the sans-serif one
    }
    if (spec.fontSize > 0)
        font.setPixelSize(spec.fontSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

QObject* makeControl(Window* window, QWidget* parent, const ControlSpec& spec)
{
    if (spec.make)
        return spec.make(window, parent);
    switch (spec.kind) {
    case ControlSpec::Kind::EditField:
        return new EditField(parent, spec.multiline);
    case ControlSpec::Kind::StaticText:
        return new StaticText(parent);
    case ControlSpec::Kind::BevelButton:
        return new BevelButton(parent);
    case ControlSpec::Kind::PushButton:
        return new PushButton(parent);
    case ControlSpec::Kind::RadioButton:
        return new RadioButton(parent);
    case ControlSpec::Kind::Rectangle:
        return new Rectangle(parent);
    case ControlSpec::Kind::Canvas:
        return new Canvas(parent);
    case ControlSpec::Kind::HTMLViewer:
        return new HTMLViewer(parent);
    case ControlSpec::Kind::Timer:
        return new Timer(window);
    }
    return nullptr;
}

void applyProperties(Window* window, QObject* object, const ControlSpec& spec)
{
    if (auto* timer = qobject_cast<Timer*>(object)) {
        timer->SetPeriod(spec.timerPeriod);
        timer->SetMode(spec.timerMode);
        return;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return;

    // Geometry is given in the window's coordinates, also for a control inside another.
    QRect r = spec.rect;
    if (QWidget* parent = widget->parentWidget(); parent && parent != window->Content())
        r.translate(-parent->mapTo(window->Content(), QPoint(0, 0)));
    widget->setGeometry(r);
    widget->setFont(fontOf(spec));
    widget->setEnabled(spec.enabled);
    if (spec.tabIndex >= 0)
        widget->setProperty("TabIndex", spec.tabIndex);
    if (!spec.accessibleName.isEmpty())
        widget->setAccessibleName(spec.accessibleName);

    if (auto* field = qobject_cast<EditField*>(widget)) {
        field->SetText(spec.text);
        field->SetReadOnly(spec.readOnly);
        field->SetBorder(spec.border);
        field->SetVerticalScrollBar(spec.scrollbarVertical);
        field->SetAlignment(spec.alignment);
        field->SetColors(spec.textColor.value_or(QColor(0, 0, 0)), spec.backColor.value_or(QColor(0xFF, 0xFF, 0xFF)));
        field->Editor()->setAttribute(Qt::WA_MacShowFocusRect, spec.useFocusRing);
        field->setFocusPolicy(spec.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        field->Editor()->setFocusPolicy(spec.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        if (!spec.accessibleName.isEmpty())
            field->Editor()->setAccessibleName(spec.accessibleName);
    } else if (auto* label = qobject_cast<StaticText*>(widget)) {
        label->SetText(spec.text);
        label->SetMultiline(spec.multiline);
        label->SetTextAlign(spec.alignment);
        label->SetTextFont(fontOf(spec));
        if (spec.textColor)
            label->SetTextColor(*spec.textColor);
    } else if (auto* rectangle = qobject_cast<Rectangle*>(widget)) {
        rectangle->SetFillColor(spec.fillColor.value_or(QColor(0xFF, 0xFF, 0xFF)));
        rectangle->SetBorder(spec.borderWidth, spec.borderColor);
    } else if (auto* viewer = qobject_cast<HTMLViewer*>(widget)) {
        viewer->setFocusPolicy(spec.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(spec.text);
        if (qobject_cast<BevelButton*>(widget))
            button->setFocusPolicy(Qt::NoFocus);
        else
            button->setFocusPolicy(spec.tabStop ? Qt::StrongFocus : Qt::NoFocus);
        if (auto* radio = qobject_cast<RadioButton*>(widget)) {
            if (spec.textColor) {
                QPalette p = radio->palette();
                p.setColor(QPalette::WindowText, *spec.textColor);
                radio->setPalette(p);
            }
        }
    }
    widget->show();
}

void wireAction(Window* window, QObject* object, const ControlSpec& spec)
{
    if (!spec.action)
        return;
    const auto action = spec.action;
    if (auto* timer = qobject_cast<Timer*>(object)) {
        QObject::connect(timer, &Timer::action, window,
            [window, timer, action] { window->RaiseEvent(timer, [&] { action(window); }); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        QObject::connect(button, &QAbstractButton::clicked, window,
            [window, button, action] { window->RaiseEvent(button, [&] { action(window); }); });
    }
}

} // namespace

QObject* BuildControl(Window* window, const ControlSpec& spec)
{
    QWidget* parent = window->Content();
    if (!spec.parent.isEmpty()) {
        if (auto* p = window->Find<QWidget>(spec.parent))
            parent = p;
    }
    QObject* control = makeControl(window, parent, spec);
    window->AddControl(control, spec.name, spec.index);
    if (spec.backdrop) {
        if (auto* canvas = qobject_cast<Canvas*>(control))
            canvas->SetBackdrop(spec.backdrop());
    }
    applyProperties(window, control, spec);
    wireAction(window, control, spec);
    return control;
}

void BuildControls(Window* window, const std::vector<ControlSpec>& rows)
{
    // Order matters: a row naming a parent has to come after that parent's own row.
    for (const ControlSpec& row : rows)
        BuildControl(window, row);
}
