#pragma once

#include <QStringView>
#include <QTextOption>

class QTextBlock;
class QTextDocument;
class QTextEdit;

// Qt's word wrap looks at the whole rest of a word for every line it breaks, so a word of
// megabytes takes minutes to lay out. Text that holds such a long run is wrapped anywhere
// instead; ordinary text keeps breaking at word boundaries.
namespace TextWrap {

// From this many characters without a place to break, a run counts as long.
constexpr qsizetype LongRun = 1000;

// One pass over the text.
bool HasLongRun(QStringView text);
// A run never goes on past the end of its paragraph.
bool HasLongRun(const QTextBlock& block);
bool HasLongRun(const QTextDocument& document);
// The same over well-formed markup, its tags left out (each ends a run).
bool HasLongRunOutsideTags(QStringView html);

QTextOption::WrapMode ModeFor(bool longRun);

// Wraps the view's present content the way it needs.
void Fit(QTextEdit* view);

} // namespace TextWrap
