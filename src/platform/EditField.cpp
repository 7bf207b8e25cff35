#include "platform/EditField.h"

#include "platform/LimitedLineEdit.h"
#include "platform/LimitedPlainTextEdit.h"
#include "platform/TextLimits.h"
#include "platform/TextWrap.h"

#include <QLineEdit>
#include <QPalette>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>

EditField::EditField(QWidget* parent, bool multiline)
    : QWidget(parent)
{
    if (multiline) {
        m_plain = new LimitedPlainTextEdit(TextLimits::FieldChars, this);
        m_plain->setTabChangesFocus(true);
        m_plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_plain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        m_plain->document()->setDocumentMargin(2);
        // Told before the new text is laid out, so the wrap can change first.
        connect(m_plain->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { TextChanged(position, added); });
    } else {
        m_line = new LimitedLineEdit(int(TextLimits::FieldChars), this);
        m_line->setTextMargins(1, 0, 1, 0);
        connect(m_line, &QLineEdit::textChanged, this, [this](const QString& text) { FitLineShaping(text.size()); });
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

void EditField::SetText(const QString& full)
{
    // The handlers refuse longer texts before they get here; a longer one is cut, never laid
    // out whole.
    const QString text = full.size() > TextLimits::FieldChars ? full.left(TextLimits::FieldChars) : full;
    if (m_plain) {
        // The old text goes first: Qt takes up to twice as long to lay a text out over one it
        // replaces, be it a few words, as into an empty document. The wrap the new text needs
        // is chosen while the document is empty, so nothing is laid out again in another wrap.
        // The document's own setPlainText lays the new text out once (the editor's does it
        // twice); the empty document it passes through must not turn word wrap back on.
        const QTextOption::WrapMode mode = TextWrap::ModeFor(TextWrap::HasLongRun(text));
        QTextDocument* document = m_plain->document();
        m_settingText = true;
        document->setPlainText(QString());
        m_plain->setWordWrapMode(mode);
        document->setPlainText(text);
        m_plain->moveCursor(QTextCursor::Start);
        m_settingText = false;
        TextChanged(0, document->characterCount());
    } else {
        FitLineShaping(text.size()); // before the text goes in, so it is laid out once
        m_line->setText(text);
        m_line->setCursorPosition(0);
    }
}

void EditField::FitLineShaping(qsizetype length)
{
    // A one-line field lays out and draws its whole text as one line, shaped glyph by glyph:
    // for megabytes of Latin text that alone takes seconds. A text that long skips the shaping
    // that simple scripts do without (kerning, ligatures); scripts that need it are still
    // shaped, and ordinary texts look as they always did.
    constexpr qsizetype LongLine = 10000;
    const bool unshaped = length >= LongLine;
    if (unshaped == m_lineUnshaped)
        return;
    m_lineUnshaped = unshaped;
    QFont font; // only the strategy is the field's own: the rest still comes from the control
    if (unshaped)
        font.setStyleStrategy(QFont::PreferNoShaping);
    m_line->setFont(font);
}

namespace {
// A paragraph's user state: whether it holds a long run, as last looked at.
constexpr int LongRunState = 1;
} // namespace

void EditField::TextChanged(int position, int added)
{
    if (m_settingText)
        return;
    // Only the paragraphs the change touched are read again: typing costs no more than Qt's
    // own layout of those paragraphs, and a paste one pass over what came in.
    const QTextDocument* document = m_plain->document();
    bool longRun = false;
    const QTextBlock last = document->findBlock(position + added);
    for (QTextBlock block = document->findBlock(position); block.isValid(); block = block.next()) {
        const bool here = TextWrap::HasLongRun(block);
        block.setUserState(here ? LongRunState : 0);
        longRun = longRun || here;
        if (block == last)
            break;
    }
    // The long run that wrapped the field anywhere may be in another paragraph.
    if (!longRun && m_plain->wordWrapMode() == TextWrap::ModeFor(true)) {
        for (QTextBlock block = document->begin(); block.isValid() && !longRun; block = block.next())
            longRun = block.userState() == LongRunState;
    }
    m_plain->setWordWrapMode(TextWrap::ModeFor(longRun));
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
