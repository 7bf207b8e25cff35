#include "platform/StaticText.h"

#include <QEvent>
#include <QFontMetrics>

StaticText::StaticText(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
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
    fitFont();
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

void StaticText::SetMultiline(bool multiline)
{
    setWordWrap(multiline);
    fitFont();
}

void StaticText::SetTextFont(const QFont& font)
{
    m_designFont = font;
    m_hasDesignFont = true;
    m_fittedFor = QStringLiteral("?");
    fitFont();
}

void StaticText::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fitFont();
}

// The label boxes were laid out for a narrower interface font than most Linux desktops
// use: a one-line label whose text would be cut off is drawn a little smaller instead.
void StaticText::fitFont()
{
    // Nothing to fit until the label has its design font; then only when something changed.
    if (!m_hasDesignFont)
        return;
    const bool shrinkable = !wordWrap() && width() > 0;
    const QString key = shrinkable ? QString::number(width()) + QLatin1Char('|') + text() : QString();
    if (key == m_fittedFor && font() == (shrinkable ? font() : m_designFont))
        return;
    m_fittedFor = key;
    QFont f = m_designFont;
    if (shrinkable) {
        const QFontMetrics metrics(f);
        int longest = 0;
        for (const QString& line : text().split(QLatin1Char('\n')))
            longest = qMax(longest, metrics.horizontalAdvance(line));
        if (longest > width()) {
            const qreal size = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
            f.setPixelSize(qMax(9, int(size * width() / longest)));
        }
    }
    if (f != font())
        setFont(f);
}

void StaticText::SetTextAlign(int align)
{
    const Qt::Alignment h = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
}
