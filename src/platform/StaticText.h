#pragma once

#include <QFont>
#include <QLabel>

// A label drawn straight over what lies below it. A carriage return in its text breaks
// the line; a multi-line label also wraps its lines to its width.
class StaticText : public QLabel
{
    Q_OBJECT

public:
    explicit StaticText(QWidget* parent);

    QString Text() const { return m_text; }
    void SetText(const QString& text);
    void SetTextColor(const QColor& color);
    void SetMultiline(bool multiline);
    // 0 left (the default), 1 centred, 2 right.
    void SetTextAlign(int align);

    // The font the label is designed with; a one-line label too narrow for its text in
    // this font draws it a little smaller.
    void SetTextFont(const QFont& font);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitFont();

    QString m_text;
    QFont m_designFont;
    bool m_hasDesignFont = false;
    QString m_fittedFor; // width and text the font was last fitted to
};
