#pragma once

#include <QLabel>

// A label drawn straight over what lies below it. A carriage return in its text breaks
// the line; a multi-line label also wraps its lines to its width.
class StaticText : public QLabel {
    Q_OBJECT

public:
    explicit StaticText(QWidget* parent);

    QString Text() const { return m_text; }
    void SetText(const QString& text);
    void SetTextColor(const QColor& color);
    void SetMultiline(bool multiline);
    // 0 left (the default), 1 centred, 2 right.
    void SetTextAlign(int align);

private:
    QString m_text;
};
