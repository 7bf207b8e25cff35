#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

// A text field: one line, or several with a vertical scroll bar. Tab always moves the
// focus on, also in the multi-line kind. The text is plain: one font, no styles. The
// multi-line kind wraps at word boundaries, and anywhere while its text holds a run too long
// to lay out word by word. A field holds at most TextLimits::FieldChars characters.
class EditField : public QWidget
{
    Q_OBJECT

public:
    EditField(QWidget* parent, bool multiline);

    QString Text() const;
    void SetText(const QString& text);

    bool IsMultiline() const { return m_plain != nullptr; }
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;
    void SetColors(const QColor& text, const QColor& back);
    void SetBorder(bool border);
    void SetVerticalScrollBar(bool on);
    void SetAlignment(int alignment);

    // The Qt widget that takes the keyboard and holds the text.
    QWidget* Editor() const;
    QLineEdit* LineEditor() const { return m_line; }
    QPlainTextEdit* PlainEditor() const { return m_plain; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Keeps word wrap for ordinary text, wraps anywhere while the text holds a long run.
    void TextChanged(int position, int added);
    // Keeps full text shaping for ordinary one-line texts, and skips it for very long ones.
    void FitLineShaping(qsizetype length);

    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_plain = nullptr;
    bool m_settingText = false;
    bool m_lineUnshaped = false;
};
