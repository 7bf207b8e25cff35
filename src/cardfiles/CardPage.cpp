/*
 * Turns a card into the bytes of its HTML page by setting the card's values between fixed pieces
 * of markup. Lines builds 29 entries in order: seven for the head, one for the picture, one for
 * each of the 20 fields, and a last one for the difficulty and the page's end. Bytes then encodes
 * them as UTF-8, as the head declares, and ends each with a line feed. The importer relies on
 * parts of this text, so a change to a piece can stop pages from being read back.
 */
#include "cardfiles/CardPage.h"

#include <array>

namespace {

// Lines 1 to 7: the page's head. Line 4 carries the program's name at bytes 118 to 125,
// which the importer checks, so the lengths before it must not change.
constexpr std::array<const char*, 7> HeadLines = {
    "<html>",
    "<body>",
    R"(<meta http-equiv = "content-type" content = "text/html; charset=UTF-8">)",
    "<!--################Created by Ombrelix###############-->",
    "<!--################ Debut du contenu ################-->",
    "<!--##################################################-->",
    "",
};

// Line 8: the picture's name stands between these two, unquoted.
constexpr const char* PictureHead
    = R"(<TABLE BORDER="1" CELLPADDING="2" CELLSPACING="1" WIDTH="100%" VALIGN="MIDDLE"><TR><TD></I></font><IMG SRC=)";
constexpr const char* PictureTail
    = R"( WIDTH="396" HEIGHT="300" BORDER="0" ALIGN="CENTER" VALIGN="MIDDLE"><font size=7>&nbsp;<b>Poisson :</b> <I>)";

// Most row pieces close the value's cell and open the next label row the same way.
constexpr const char* CommonRowHead
    = R"(<I></I></SPAN></TD></TR><TR><TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>)";
// Ends inside an open cell and span, where the next field's value goes; the piece after that value
// closes both.
constexpr const char* CommonRowTail = R"(</B></SPAN></TD><TD CLASS="ListLineOdd"><SPAN CLASS="ListLineOdd">)";

// The piece after each field's value, in card field order: either a label set in the
// common form, or the piece whole where it differs (unpaired tags and all).
struct RowPiece
{
    // Each entry sets one of the two pointers and leaves the other null.
    const char* label; // common form
    const char* whole; // or the piece as it stands
};

// A piece follows its field's value, so it carries the label of the next field: entry 4 comes
// after the describer and says "Famille" for field 5. The last entry introduces the difficulty row
// instead. Inserting or moving an entry shifts the labels against the values, and one left out at
// the end would still compile, as two nulls giving an empty label.
constexpr std::array<RowPiece, FishCard::FieldCount> RowPieces = { {
    { nullptr,
        R"(</I></font></TD><BR></TD></TR><TR><TD CLASS="FicheHeader" COLSPAN="2"><TABLE BORDER="1" CELLPADDING="2" CELLSPACING="1" WIDTH="100%"><TR><TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>Nom scientifique</B></SPAN></TD><TD CLASS="ListLineOdd"><SPAN CLASS="ListLineOdd"><I>)" },
    { nullptr,
        R"(</I></SPAN></TD></TR><TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>Nom commun (F.)</B></SPAN></TD><TD CLASS="ListLineOdd"><SPAN CLASS="ListLineOdd"><I>)" },
    { nullptr,
        R"(</I></SPAN></TD></TR><TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>Nom commun (D.)</B></SPAN></TD><TD CLASS="ListLineOdd"><SPAN CLASS="ListLineOdd">)" },
    { nullptr,
        R"(</I></SPAN></TD></TR><TR><TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>Descripteur</B></SPAN></TD><TD CLASS="ListLineOdd"><SPAN CLASS="ListLineOdd">)" },
    { "Famille", nullptr },
    { nullptr,
        R"(<I></I></SPAN></TD></TR><TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>Synonyme(s)</B></SPAN></TD><TD>)" },
    { nullptr,
        R"(<I></I><TD ALIGN="RIGHT" VALIGN="TOP"><BORDER=0><TD ALIGN=CENTER></BORDER=0></SPAN></TD></TR><TR><TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>Taille</B></SPAN></TD><TD CLASS="ListLineOdd"><SPAN CLASS="ListLineOdd">)" },
    { "Origine", nullptr },
    { "Temp&eacute;rature", nullptr },
    { "pH&nbsp;", nullptr },
    { "Duret&eacute;&nbsp", nullptr }, // without its semicolon: existing pages and the importer count on it
    { "Zone de vie", nullptr },
    { "Longueur min. de l'aquarium", nullptr },
    { "Nourriture", nullptr },
    { "Description", nullptr },
    { "Esp&eacute;rance de vie", nullptr },
    { "Comportement", nullptr },
    { "Reproduction", nullptr },
    { "Dimorphisme", nullptr },
    { nullptr,
        R"(&nbsp;<I></I></SPAN></TD></TR><TR CLASS="FicherHeader"><TD VALIGN="MIDDLE" ALIGN="RIGHT" NOWRAP><SPAN CLASS="FicheHeaderBig"><b>Difficult&eacute;</b></SPAN></TD><TD VALIGN="MIDDLE" ALIGN="LEFT"><TABLE CELLSPACING="0" CELLPADDING="0"><TR><TD><SPAN CLASS="FicheHeaderSmall">)" },
} };

// Line 29 opens with one of these, by difficulty (0: none chosen). The rows differ in
// their blanks too, so each is kept whole rather than built.
constexpr std::array<const char*, 6> DifficultyRows = {
    R"(<INPUT TYPE="RADIO" NAME="vote_value" VALUE="1" >&nbsp;1&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="2">&nbsp;2&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="3" CHECKED>&nbsp;3&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="4">&nbsp;4&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="5">&nbsp;5&nbsp;)",
    R"(<INPUT TYPE="RADIO" NAME="vote_value" VALUE="1" CHECKED>&nbsp;1&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="2">&nbsp;2&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="3" >&nbsp;3&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="4">&nbsp;4&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="5">&nbsp;5&nbsp;)",
    R"(<INPUT TYPE="RADIO" NAME="vote_value" VALUE="1">&nbsp;1&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="2" CHECKED>&nbsp;2&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="3" >&nbsp;3&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="4">&nbsp;4&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="5">&nbsp;5&nbsp;)",
    R"(<INPUT TYPE="RADIO" NAME="vote_value" VALUE="1">&nbsp;1&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="2">&nbsp;2&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="3" CHECKED>&nbsp;3&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="4">&nbsp;4&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="5">&nbsp;5&nbsp;)",
    R"(<INPUT TYPE="RADIO" NAME="vote_value" VALUE="1">&nbsp;1&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="2">&nbsp;2&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="3" >&nbsp;3&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="4" CHECKED>&nbsp;4&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="5">&nbsp;5&nbsp;)",
    R"(<INPUT TYPE="RADIO" NAME="vote_value" VALUE="1">&nbsp;1&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="2">&nbsp;2&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="3" >&nbsp;3&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="4">&nbsp;4&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="5" CHECKED>&nbsp;5&nbsp;)",
};

constexpr const char* PageEnd
    = R"(</TD></TR></TABLE></TD></TR></TABLE></TABLE></FORM></TR><TR></TR><TR CLASS="FicheHeader"><TD ALIGN="RIGHT"></TD></TR><TR></p></body>)";

QString rowPiece(const RowPiece& piece)
{
    // A whole piece wins over a label; the common form is built only when whole is null.
    if (piece.whole)
        return QLatin1String(piece.whole);
    return QLatin1String(CommonRowHead) + QLatin1String(piece.label) + QLatin1String(CommonRowTail);
}

} // namespace

namespace CardPage {

QString FileName(const QString& fishName)
{
    // "Scalaire" gives "Scalaire.html". Only an empty name gets the fallback; a name of blanks
    // counts as a name.
    return fishName.isEmpty() ? QStringLiteral("stupide.html") : fishName + QLatin1String(".html");
}

QString PictureReference(const QString& fliename)
{
    // Takes a bare file name: "scalaire.jpg" becomes "./scalaire.jpg", and a name that already has
    // the prefix would get it twice.
    return fliename.isEmpty() ? QStringLiteral("./imagedupoisson.jpg") : QLatin1String("./") + fliename;
}

QStringList Lines(const FishCard& card)
{
    QStringList lines;
    lines.reserve(LineCount);
    for (const char* line : HeadLines)
        lines << QLatin1String(line);
    // The reference goes in as the card holds it, without a call to PictureReference, so the "./"
    // must already be in card.fliename.
    lines << QLatin1String(PictureHead) + card.fliename + QLatin1String(PictureTail);
    // A value may contain line breaks, as a two-line description does, so one entry can cover
    // several lines of the file. Line numbers after the head hold for the entries, not always for
    // the text on disk.
    for (int i = 0; i < FishCard::FieldCount; ++i)
        lines << card.fields[size_t(i)] + rowPiece(RowPieces[size_t(i)]);
    // Keeps the index within the six rows: 0, -1 or 6 all take row 0. That row checks 3, as row 3
    // does, and differs from it only in its blanks.
    const int difficulty = card.difficulty >= 1 && card.difficulty <= 5 ? card.difficulty : 0;
    lines << QLatin1String(DifficultyRows[size_t(difficulty)]) + QLatin1String(PageEnd);
    return lines;
}

QByteArray Bytes(const FishCard& card)
{
    const QStringList lines = Lines(card);
    // Adds up UTF-16 units plus one line feed per entry. An "é" counts as 1 here but takes 2
    // bytes, in which case the array grows past the reserve.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 1;
    QByteArray bytes;
    bytes.reserve(size); // a guess: fields in UTF-8 may be longer
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        // A single byte, also after the last entry. The first three lines take 7 + 7 + 72 = 86
        // bytes with it, and 31 more precede the program's name, which puts it at byte 118. CR LF
        // would move it to 121, away from where the importer checks.
        bytes += '\n';
    }
    return bytes;
}

} // namespace CardPage
