#pragma once

#include "cardfiles/FishCard.h"

#include <QString>
#include <QStringList>

#include <array>

// The card save file: the 20 descriptive fields, one line each in card field order, and
// nothing else. A line break inside a field is kept as one CR byte within its line, so a
// value never spans two lines of the file. A file whose 20 lines all end in CR LF was saved
// on Windows: there CR LF is the line end (TextInputStream::ReadLines), in any other file
// each CR is a line break of its field. So a CR LF or a lone CR in a field comes back as one
// LF, and a card whose 20 fields all end with a line break loses each of those last breaks.
namespace CardSaveFile {

using Lines = std::array<QString, FishCard::FieldCount>;

// The file name a typed name is saved under: cut just after its first ".sav" (bytes
// compared exactly), or ".sav" appended when it has none.
QString SaveName(const QString& typedName);

// The line that stores one field's text: every line break ("\n", "\r\n" or a lone "\r")
// becomes one CR.
QString LineFromField(const QString& fieldText);
// The inverse: each CR becomes a line break "\n" again.
QString FieldFromLine(const QString& line);

// The 20 lines for the 20 field texts, in card field order.
Lines LinesFromFields(const Lines& fields);
// The inverse: the 20 field texts for the lines read (the empty text for a line missing).
Lines FieldsFromLines(const QStringList& lines);

} // namespace CardSaveFile
