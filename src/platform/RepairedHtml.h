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

// utf8: the page's bytes, UTF-8 (bytes that are not become U+FFFD). The result grows
// linearly with the page.
QString FromPage(const QByteArray& utf8);

} // namespace RepairedHtml
