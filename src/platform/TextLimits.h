#pragma once

#include <QtGlobal>

// Qt's text engine counts the glyphs of a paragraph in int and sizes its arrays from that
// count: a paragraph of a few hundred million characters overflows it and the program dies
// in the middle of a layout. Every text a field takes, and every paragraph the viewer lays
// out, stays far below that.
namespace TextLimits {

// The most characters (UTF-16 units) one field holds.
constexpr qsizetype FieldChars = 16 * 1024 * 1024;

} // namespace TextLimits
