#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QObject;
class Window;

// One row of a window's control table: everything a control is given at design time.
// Rows are written with the chained setters, e.g.
//   ControlRow::edit("np").at(182, 105, 245, 22).text("...").tab(0)
struct ControlRow
{
    enum class Kind {
        EditField,
        StaticText,
        BevelButton,
        PushButton,
        RadioButton,
        Rectangle,
        Canvas,
        HTMLViewer,
        Timer
    };

    Kind kind = Kind::StaticText;
    QString name;
    int index = -1; // control-array elements only
    QRect rect; // in the window's content area, whatever the parent
    QString text; // text, caption
    std::optional<QColor> textColor;
    std::optional<QColor> backColor;
    std::optional<QColor> fillColor;
    QColor borderColor = QColor(0, 0, 0);
    int borderWidth = 1;
    QString fontName = QStringLiteral("System"); // "System": the platform's interface font
    int fontSize = 0; // 0: the standard size; else pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int tabIndex = -1;
    bool tabStop = true;
    QString parent; // name of the control this one lies in, empty for the window itself
    bool multiline = false;
    bool scrollbarVertical = false;
    bool readOnly = false;
    bool border = true;
    bool enabled = true;
    bool useFocusRing = true;
    int alignment = 0;
    int timerMode = 0;
    int timerPeriod = 1000;
    QString accessibleName;
    // Canvas only: the picture, asked for right after the control is registered.
    std::function<QPixmap()> backdrop;
    // Makes the control object when it is of a class of the window's own.
    std::function<QObject*(Window*, QWidget* parent)> make;
    // The Action handler: a method of the window.
    std::function<void(Window*)> action;

    static ControlRow edit(const QString& name) { return of(Kind::EditField, name); }
    static ControlRow label(const QString& name) { return of(Kind::StaticText, name); }
    static ControlRow bevel(const QString& name) { return of(Kind::BevelButton, name); }
    static ControlRow push(const QString& name) { return of(Kind::PushButton, name); }
    static ControlRow radio(const QString& name, int index) { return of(Kind::RadioButton, name).idx(index); }
    static ControlRow rectangle(const QString& name) { return of(Kind::Rectangle, name); }
    static ControlRow canvas(const QString& name) { return of(Kind::Canvas, name); }
    static ControlRow viewer(const QString& name) { return of(Kind::HTMLViewer, name); }
    static ControlRow timer(const QString& name) { return of(Kind::Timer, name); }

    ControlRow& idx(int i)
    {
        index = i;
        return *this;
    }
    ControlRow& at(int left, int top, int width, int height)
    {
        rect = QRect(left, top, width, height);
        return *this;
    }
    ControlRow& caption(const QString& t)
    {
        text = t;
        return *this;
    }
    ControlRow& colors(QRgb textRgb, QRgb backRgb)
    {
        textColor = QColor(textRgb);
        backColor = QColor(backRgb);
        return *this;
    }
    ControlRow& color(QRgb textRgb)
    {
        textColor = QColor(textRgb);
        return *this;
    }
    ControlRow& fill(QRgb rgb)
    {
        fillColor = QColor(rgb);
        return *this;
    }
    ControlRow& font(const QString& family, int size)
    {
        fontName = family;
        fontSize = size;
        return *this;
    }
    ControlRow& size(int s)
    {
        fontSize = s;
        return *this;
    }
    ControlRow& makeBold(bool on = true)
    {
        bold = on;
        return *this;
    }
    ControlRow& makeItalic(bool on = true)
    {
        italic = on;
        return *this;
    }
    ControlRow& tab(int i, bool stop = true)
    {
        tabIndex = i;
        tabStop = stop;
        return *this;
    }
    ControlRow& in(const QString& parentName)
    {
        parent = parentName;
        return *this;
    }
    ControlRow& lines(bool vScroll = true)
    {
        multiline = true;
        scrollbarVertical = vScroll;
        return *this;
    }
    ControlRow& wrap()
    {
        multiline = true;
        return *this;
    }
    ControlRow& locked()
    {
        readOnly = true;
        return *this;
    }
    ControlRow& disabled()
    {
        enabled = false;
        return *this;
    }
    ControlRow& noFocusRing()
    {
        useFocusRing = false;
        return *this;
    }
    ControlRow& align(int a)
    {
        alignment = a;
        return *this;
    }
    ControlRow& accessible(const QString& n)
    {
        accessibleName = n;
        return *this;
    }
    ControlRow& schedule(int mode, int period)
    {
        timerMode = mode;
        timerPeriod = period;
        return *this;
    }
    ControlRow& picture(std::function<QPixmap()> p)
    {
        backdrop = std::move(p);
        return *this;
    }
    ControlRow& madeBy(std::function<QObject*(Window*, QWidget*)> m)
    {
        make = std::move(m);
        return *this;
    }
    ControlRow& onAction(std::function<void(Window*)> a)
    {
        action = std::move(a);
        return *this;
    }

private:
    static ControlRow of(Kind k, const QString& n)
    {
        ControlRow s;
        s.kind = k;
        s.name = n;
        return s;
    }
};

// Wraps a method of a window class as a control's handler.
template <class W> std::function<void(Window*)> handler(void (W::*method)())
{
    return [method](Window* w) { (static_cast<W*>(w)->*method)(); };
}

// Makes, registers, sets up and wires one control from its row.
QObject* BuildControl(Window* window, const ControlRow& row);
// The same for each row, in order.
void BuildControls(Window* window, const std::vector<ControlRow>& rows);
