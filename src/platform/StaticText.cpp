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
    // Only the text is drawn over what lies below, so clicks reach the control underneath too.
    setAttribute(Qt::WA_TransparentForMouseEvents);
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
// use: a label whose text would be cut off steps down in size until it shows whole, never
// below 9 pixels.
void StaticText::fitFont()
{
    // Nothing to fit until the label has its design font; then only when something changed.
    if (!m_hasDesignFont)
        return;
    const QString key = QStringLiteral("%1x%2|%3|").arg(width()).arg(height()).arg(wordWrap()) + text();
    if (key == m_fittedFor)
        return;
    m_fittedFor = key;
    QFont f = m_designFont;
    if (width() > 0 && height() > 0 && !text().isEmpty()) {
        const auto fits = [&] {
            const QFontMetrics metrics(f);
            if (wordWrap()) {
                const QRect box(0, 0, width(), height());
                return metrics.boundingRect(box, int(alignment()) | Qt::TextWordWrap, text()).height() <= height();
            }
            for (const QString& line : text().split(QLatin1Char('\n')))
                if (metrics.horizontalAdvance(line) > width())
                    return false;
            return true;
        };
        int size = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
        while (size > 9 && !fits())
            f.setPixelSize(--size);
    }
    if (f != font())
        setFont(f);
}

void StaticText::SetTextAlign(int align)
{
    const Qt::Alignment h = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
}
