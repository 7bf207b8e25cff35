#include "platform/EditField.h"

#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextDocument>

#include <limits>

EditField::EditField(QWidget* parent, bool multiline)
    : QWidget(parent)
{
    if (multiline) {
        m_plain = new QPlainTextEdit(this);
        m_plain->setTabChangesFocus(true);
        m_plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_plain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        m_plain->document()->setDocumentMargin(2);
    } else {
        m_line = new QLineEdit(this);
        m_line->setTextMargins(1, 0, 1, 0);
        m_line->setMaxLength(std::numeric_limits<int>::max()); // no limit: Qt's default cuts at 32767
    }
    Editor()->setObjectName(QStringLiteral("editor"));
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(Editor());
}

QWidget* EditField::Editor() const
{
    if (m_plain)
        return m_plain;
    return m_line;
}

QString EditField::Text() const
{
    if (!m_plain)
        return m_line->text();
    // The document's own characters: toPlainText() would also turn non-breaking spaces into
    // plain ones. Only its paragraph and line separators become line breaks.
    QString text = m_plain->document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return text;
}

void EditField::SetText(const QString& text)
{
    if (m_plain) {
        m_plain->setPlainText(text);
    } else {
        m_line->setText(text);
        m_line->setCursorPosition(0);
    }
}

void EditField::SetReadOnly(bool readOnly)
{
    if (m_plain)
        m_plain->setReadOnly(readOnly);
    else
        m_line->setReadOnly(readOnly);
}

bool EditField::IsReadOnly() const
{
    return m_plain ? m_plain->isReadOnly() : m_line->isReadOnly();
}

void EditField::SetColors(const QColor& text, const QColor& back)
{
    QPalette palette = Editor()->palette();
    for (auto group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, back);
    }
    Editor()->setPalette(palette);
}

void EditField::SetBorder(bool border)
{
    if (m_plain)
        m_plain->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
    else
        m_line->setFrame(border);
}

void EditField::SetVerticalScrollBar(bool on)
{
    if (m_plain)
        m_plain->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void EditField::SetAlignment(int alignment)
{
    // 0 is the default (left), 1 left, 2 centre, 3 right.
    const Qt::Alignment a = alignment == 2 ? Qt::AlignHCenter : alignment == 3 ? Qt::AlignRight : Qt::AlignLeft;
    if (m_line)
        m_line->setAlignment(a | Qt::AlignVCenter);
}

void EditField::resizeEvent(QResizeEvent* event)
{
    // The editor fills the field; no layout object is needed for one child.
    Editor()->setGeometry(QRect(QPoint(0, 0), event->size()));
}
