#include "cardfiles/CardPageImporter.h"

#include "platform/TextFunctions.h"

#include <QStringView>

// clang-format off
const std::array<CardPageImporter::ImportMarker, FishCard::FieldCount> CardPageImporter::ImportMarkerTable = { {
    { "Poisson", 17, 1 },
    { "Nom", 85, 2 },
    { "Nom", 83, 1 },
    { "Nom", 81, 1 },
    { "Descripteur", 77, 5 },
    { "Famille", 72, 4 },
    { "Synonyme", 31, 5 },
    { "Taille", 71, 4 },
    { "Origine", 73, 5 },
    { "Temp&eacute;rature", 83, 5 },
    { "pH&nbsp", 73, 4 },
    { "Duret&eacute", 84, 4 },
    { "Zone", 77, 6 },
    { "Longueur", 91, 4 },
    { "Nourriture", 76, 5 },
    { "Description", 76, 4 },
    { "Esp&eacute;rance", 89, 5 },
    { "Comportement", 77, 5 },
    { "Reproduction", 77, 4 },
    { "Dimorphisme", 77, 14 },
} };
// clang-format on

namespace {

const QLatin1String ProgramName("Ombrelix");
const QLatin1String EndTag("</I>");

// The text is walked in UTF-16 units, but every count is in characters, as Len() counts
// them: a surrogate pair is one character (CharsForward going on, backward going back). The
// markers and the end tag are ASCII, so a match found in UTF-16 always starts on a
// character boundary.
qsizetype backward(QStringView text, qsizetype at, qsizetype chars, qsizetype floor)
{
    for (; chars > 0 && at > floor; --chars)
        at -= (at - 2 >= floor && text[at - 1].isLowSurrogate() && text[at - 2].isHighSurrogate()) ? 2 : 1;
    return at;
}

} // namespace

QString CardPageImporter::PageSignature(const QString& page)
{
    const qsizetype end = CharsForward(page, 0, 125);
    const qsizetype begin = backward(page, end, 8, 0);
    return page.mid(begin, end - begin);
}

bool CardPageImporter::IsCardPage(const QString& page)
{
    return PageSignature(page) == ProgramName;
}

std::array<QString, FishCard::FieldCount> CardPageImporter::Cut(const QString& page)
{
    const QStringView text(page);
    std::array<QString, FishCard::FieldCount> fields;
    // Where the remaining text begins: each row searches only what follows the start of the
    // previous row's cut, never the whole page again.
    qsizetype rest = 0;
    for (size_t row = 0; row < ImportMarkerTable.size(); ++row) {
        const ImportMarker& m = ImportMarkerTable[row];
        const qsizetype found = text.indexOf(QLatin1String(m.marker), rest);
        // A missing marker counts as position 0: only the skip count moves on.
        const qsizetype cutStart = found < 0 ? CharsForward(text, rest, m.skip) : CharsForward(text, found, m.skip + 1);
        const qsizetype tag = text.indexOf(EndTag, cutStart);
        if (tag >= 0) {
            // Of the characters before the end tag, the last trim - 1 are left out.
            const qsizetype cutEnd = backward(text, tag, m.trim - 1, cutStart);
            fields[row] = page.mid(cutStart, cutEnd - cutStart);
        }
        rest = cutStart;
    }
    return fields;
}
