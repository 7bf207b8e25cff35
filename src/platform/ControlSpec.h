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
//   ControlSpec::edit("np").at(182, 105, 245, 22).text("...").tab(0)
struct ControlSpec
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

    static ControlSpec edit(const QString& name) { return of(Kind::EditField, name); }
    static ControlSpec label(const QString& name) { return of(Kind::StaticText, name); }
    static ControlSpec bevel(const QString& name) { return of(Kind::BevelButton, name); }
    static ControlSpec push(const QString& name) { return of(Kind::PushButton, name); }
    static ControlSpec radio(const QString& name, int index) { return of(Kind::RadioButton, name).idx(index); }
    static ControlSpec rectangle(const QString& name) { return of(Kind::Rectangle, name); }
    static ControlSpec canvas(const QString& name) { return of(Kind::Canvas, name); }
    static ControlSpec viewer(const QString& name) { return of(Kind::HTMLViewer, name); }
    static ControlSpec timer(const QString& name) { return of(Kind::Timer, name); }

    ControlSpec& idx(int i)
    {
        index = i;
        return *this;
    }
    ControlSpec& at(int left, int top, int width, int height)
    {
        rect = QRect(left, top, width, height);
        return *this;
    }
    ControlSpec& caption(const QString& t)
    {
        text = t;
        return *this;
    }
    ControlSpec& colors(QRgb textRgb, QRgb backRgb)
    {
        textColor = QColor(textRgb);
        backColor = QColor(backRgb);
        return *this;
    }
    ControlSpec& color(QRgb textRgb)
    {
        textColor = QColor(textRgb);
        return *this;
    }
    ControlSpec& fill(QRgb rgb)
    {
        fillColor = QColor(rgb);
        return *this;
    }
    ControlSpec& font(const QString& family, int size)
    {
        fontName = family;
        fontSize = size;
        return *this;
    }
    ControlSpec& size(int s)
    {
        fontSize = s;
        return *this;
    }
    ControlSpec& makeBold(bool on = true)
    {
        bold = on;
        return *this;
    }
    ControlSpec& makeItalic(bool on = true)
    {
        italic = on;
        return *this;
    }
    ControlSpec& tab(int i, bool stop = true)
    {
        tabIndex = i;
        tabStop = stop;
        return *this;
    }
    ControlSpec& in(const QString& parentName)
    {
        parent = parentName;
        return *this;
    }
    ControlSpec& lines(bool vScroll = true)
    {
        multiline = true;
        scrollbarVertical = vScroll;
        return *this;
    }
    ControlSpec& wrap()
    {
        multiline = true;
        return *this;
    }
    ControlSpec& locked()
    {
        readOnly = true;
        return *this;
    }
    ControlSpec& disabled()
    {
        enabled = false;
        return *this;
    }
    ControlSpec& noFocusRing()
    {
        useFocusRing = false;
        return *this;
    }
    ControlSpec& align(int a)
    {
        alignment = a;
        return *this;
    }
    ControlSpec& accessible(const QString& n)
    {
        accessibleName = n;
        return *this;
    }
    ControlSpec& schedule(int mode, int period)
    {
        timerMode = mode;
        timerPeriod = period;
        return *this;
    }
    ControlSpec& picture(std::function<QPixmap()> p)
    {
        backdrop = std::move(p);
        return *this;
    }
    ControlSpec& madeBy(std::function<QObject*(Window*, QWidget*)> m)
    {
        make = std::move(m);
        return *this;
    }
    ControlSpec& onAction(std::function<void(Window*)> a)
    {
        action = std::move(a);
        return *this;
    }

private:
    static ControlSpec of(Kind k, const QString& n)
    {
        ControlSpec s;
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
QObject* BuildControl(Window* window, const ControlSpec& row);
// The same for each row, in order.
void BuildControls(Window* window, const std::vector<ControlSpec>& rows);
