#pragma once

#include "cardfiles/FishCard.h"

#include <QByteArray>
#include <QStringList>

// The published HTML page of one card. The page is a fixed frame of markup with the field
// texts dropped in unchanged; the importer finds the values again by counting characters
// over that frame, so every fixed piece is part of the format, byte for byte.
namespace CardPage {

inline constexpr int LineCount = 29;

// The page's file name in the program's folder: the fish name plus ".html", or
// "stupide.html" when the fish name is empty.
QString FileName(const QString& fishName);

// The picture field after a press: "./" in front of the present text, or
// "./imagedupoisson.jpg" when it is empty. The prefix piles up on every press.
QString PictureReference(const QString& fliename);

// The 29 lines of the page, without line ends, from the card as it stands (the picture
// name is taken as given). A line break inside a field stays inside its line.
QStringList Lines(const FishCard& card);

// The whole file: each line in UTF-8, ended by one LF.
QByteArray Bytes(const FishCard& card);

} // namespace CardPage
