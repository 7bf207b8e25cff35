#include "platform/TextWrap.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace TextWrap {

namespace {

    // Where word wrap may break a line. The no-break spaces are spaces that forbid it.
    bool breaksHere(QChar c)
    {
        if (!c.isSpace())
            return false;
        const char16_t u = c.unicode();
        return u != 0x00A0 && u != 0x2007 && u != 0x202F;
    }

    // One pass; with skipTags, what stands between "<" and ">" is left out and ends a run.
    bool scanForLongRun(QStringView text, bool skipTags)
    {
        qsizetype run = 0;
        bool inTag = false;
        for (const QChar c : text) {
            if (inTag) {
                inTag = c != QLatin1Char('>');
            } else if (skipTags && c == QLatin1Char('<')) {
                inTag = true;
                run = 0;
            } else if (breaksHere(c)) {
                run = 0;
            } else if (++run >= LongRun) {
                return true;
            }
        }
        return false;
    }

} // namespace

bool HasLongRun(QStringView text)
{
    return scanForLongRun(text, false);
}

bool HasLongRunOutsideTags(QStringView html)
{
    return scanForLongRun(html, true);
}

bool HasLongRun(const QTextBlock& block)
{
    return block.length() > LongRun && HasLongRun(block.text());
}

bool HasLongRun(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (HasLongRun(block))
            return true;
    }
    return false;
}

QTextOption::WrapMode ModeFor(bool longRun)
{
    return longRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

void Fit(QTextEdit* view)
{
    view->setWordWrapMode(ModeFor(HasLongRun(*view->document())));
}

} // namespace TextWrap
