#pragma once

#include <QString>

// Qt's text engine counts the glyphs of a paragraph in int and sizes its arrays from that
// count: a paragraph of a few hundred million characters overflows it and the program dies
// in the middle of a layout. Every text a field takes, and so every paragraph of the page
// made from the fields, stays far below that.
namespace TextLimits {

// The most characters (UTF-16 units) one field holds.
constexpr qsizetype FieldChars = 16 * 1024 * 1024;

// The largest file that could still be a card: its 20 fields full, each character three
// bytes of UTF-8, and room for the page's markup. A larger one is not read into memory.
constexpr qint64 CardFileBytes = 21 * 3 * qint64(FieldChars);

// What of text fits in room characters (UTF-16 units): a character outside the BMP is not
// cut in two.
inline QString Fitting(const QString& text, qsizetype room)
{
    if (text.size() <= room)
        return text;
    qsizetype cut = qMax<qsizetype>(room, 0);
    if (cut > 0 && text[cut - 1].isHighSurrogate())
        --cut;
    return text.left(cut);
}

} // namespace TextLimits
