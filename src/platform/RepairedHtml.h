#pragma once

#include <QByteArray>
#include <QString>

// Browsers read tag soup by the HTML5 tree-construction rules; the text view's own reader
// takes markup literally. This reads a page the browsers' way and writes the tree back as
// plain, well-formed markup that the text view lays out as a browser would: every element
// closed where the tree closes it, comments left out, texts and attribute values escaped.
// A radio button becomes one character telling on (◉) from off (○), the view having no
// form controls of its own.
namespace RepairedHtml {

// The deepest the written tree nests, counting <html> and <body>: an element further down
// is left out, its content kept in place. Browsers bound their trees alike.
constexpr int MaxDepth = 512;

// Whether the page's markup lets FromPage and the text view's layout read it in a fraction
// of a second. Their work per tag grows with how deep the tags nest and with how many
// formatting elements (b, i, font, ...) stay open, and tag soup can open the same ones
// again and again: a page nested tens of thousands deep takes minutes. One pass over the
// page, which stops as soon as the page is found too heavy.
bool IsLight(const QByteArray& utf8);

// utf8: the page's bytes, UTF-8 (bytes that are not become U+FFFD). The result grows
// linearly with the page.
QString FromPage(const QByteArray& utf8);

// For a page that is not light: its text alone, as flat markup that FromPage then reads in
// one pass. A paragraph for each block (p, div, a row, a list item, ...), a line for each
// <br>, a space between cells, radio buttons as in FromPage; everything else is left out.
// Character references stay as written, for the reader to read.
QByteArray FlatPage(const QByteArray& utf8);

} // namespace RepairedHtml
