#include "platform/StaticText.h"

StaticText::StaticText(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void StaticText::SetText(const QString& text)
{
    m_text = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(shown);
}

void StaticText::SetTextColor(const QColor& color)
{
    // A disabled label keeps its colour too: some are drawn disabled on purpose over a
    // background chosen for that colour, and the style's grey would be hard to read there.
    QPalette p = palette();
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        p.setColor(group, QPalette::WindowText, color);
    setPalette(p);
}

void StaticText::SetMultiline(bool multiline) { setWordWrap(multiline); }

void StaticText::SetTextAlign(int align)
{
    const Qt::Alignment h = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
}
