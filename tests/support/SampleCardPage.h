#pragma once

// A card page laid out piece by piece as the page writer lays it out, so the importer can be
// tested and measured without the writer. Header-only: the benchmark uses it too.

#include "cardfiles/FishCard.h"

#include <QString>
#include <QStringList>

#include <array>

namespace SampleCardPage {

// Ends right after "SRC=": the picture name follows without quotes, and the space that begins
// PictureTail ends it.
inline const char* const PictureHead
    = R"x(<TABLE BORDER="1" CELLPADDING="2" CELLSPACING="1" WIDTH="100%" VALIGN="MIDDLE"><TR><TD></I></font><IMG SRC=)x";
inline const char* const PictureTail
    = R"x( WIDTH="396" HEIGHT="300" BORDER="0" ALIGN="CENTER" VALIGN="MIDDLE"><font size=7>&nbsp;<b>Poisson :</b> <I>)x";

// The piece that follows each field's value, in card field order.
inline QString rowPiece(int field)
{
    // The row change shared by the plain rows. The label goes in as it stands, so accents and
    // special spaces are written as HTML entities.
    const auto common = [](const char* label) {
        return QStringLiteral(
                   R"x(<I></I></SPAN></TD></TR><TR><TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>)x")
            + QLatin1String(label)
            + QStringLiteral(R"x(</B></SPAN></TD><TD CLASS="ListLineOdd"><SPAN CLASS="ListLineOdd">)x");
    };
    switch (field) {
    // The label here is that of field 1, and so on down the switch: piece n names field n + 1.
    // Adding or moving a field means shifting the labels with it.
    case 0:
        return QStringLiteral(
            R"x(</I></font></TD><BR></TD></TR><TR><TD CLASS="FicheHeader" COLSPAN="2"><TABLE BORDER="1" CELLPADDING="2" CELLSPACING="1" WIDTH="100%"><TR><TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>Nom scientifique</B></SPAN></TD><TD CLASS="ListLineOdd"><SPAN CLASS="ListLineOdd"><I>)x");
    case 1:
        return QStringLiteral(
            R"x(</I></SPAN></TD></TR><TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>Nom commun (F.)</B></SPAN></TD><TD CLASS="ListLineOdd"><SPAN CLASS="ListLineOdd"><I>)x");
    case 2:
        return QStringLiteral(
            R"x(</I></SPAN></TD></TR><TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>Nom commun (D.)</B></SPAN></TD><TD CLASS="ListLineOdd"><SPAN CLASS="ListLineOdd">)x");
    case 3:
        return QStringLiteral(
            R"x(</I></SPAN></TD></TR><TR><TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>Descripteur</B></SPAN></TD><TD CLASS="ListLineOdd"><SPAN CLASS="ListLineOdd">)x");
    case 4:
        return common("Famille");
    // Unlike the shared form, this piece opens the next cell without a SPAN, and like pieces 1 and
    // 2 it starts the new row without a TR tag. Turning it into a common() call would lose both
    // differences.
    case 5:
        return QStringLiteral(
            R"x(<I></I></SPAN></TD></TR><TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>Synonyme(s)</B></SPAN></TD><TD>)x");
    case 6:
        return QStringLiteral(
            R"x(<I></I><TD ALIGN="RIGHT" VALIGN="TOP"><BORDER=0><TD ALIGN=CENTER></BORDER=0></SPAN></TD></TR><TR><TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>Taille</B></SPAN></TD><TD CLASS="ListLineOdd"><SPAN CLASS="ListLineOdd">)x");
    case 7:
        return common("Origine");
    case 8:
        return common("Temp&eacute;rature");
    case 9:
        return common("pH&nbsp;");
    case 10:
        return common("Duret&eacute;&nbsp");
    case 11:
        return common("Zone de vie");
    case 12:
        return common("Longueur min. de l'aquarium");
    case 13:
        return common("Nourriture");
    case 14:
        return common("Description");
    case 15:
        return common("Esp&eacute;rance de vie");
    case 16:
        return common("Comportement");
    case 17:
        return common("Reproduction");
    case 18:
        return common("Dimorphisme");
    // Taken for field 19, after the "Dimorphisme" label of piece 18: it opens the difficulty row,
    // which the closing line of the page fills.
    default:
        return QStringLiteral(
            R"x(&nbsp;<I></I></SPAN></TD></TR><TR CLASS="FicherHeader"><TD VALIGN="MIDDLE" ALIGN="RIGHT" NOWRAP><SPAN CLASS="FicheHeaderBig"><b>Difficult&eacute;</b></SPAN></TD><TD VALIGN="MIDDLE" ALIGN="LEFT"><TABLE CELLSPACING="0" CELLPADDING="0"><TR><TD><SPAN CLASS="FicheHeaderSmall">)x");
    }
}

// The page of a card with no difficulty chosen; picture is line 8's name as written, "./"
// included. lineEnd is there to make a page whose line ends were changed.
inline QString page(const std::array<QString, FishCard::FieldCount>& fields, const QString& picture,
    const QString& lineEnd = QStringLiteral("\n"))
{
    QStringList lines = {
        QStringLiteral("<html>"),
        QStringLiteral("<body>"),
        QStringLiteral(R"x(<meta http-equiv = "content-type" content = "text/html; charset=UTF-8">)x"),
        QStringLiteral("<!--################Created by Ombrelix###############-->"),
        QStringLiteral("<!--################ Debut du contenu ################-->"),
        QStringLiteral("<!--##################################################-->"),
        QString(),
        QLatin1String(PictureHead) + picture + QLatin1String(PictureTail),
    };
    for (int i = 0; i < FishCard::FieldCount; ++i)
        lines << fields[size_t(i)] + rowPiece(i);
    // The two literals join into one line. Value 3 carries CHECKED whatever the fields hold.
    lines << QStringLiteral(
        R"x(<INPUT TYPE="RADIO" NAME="vote_value" VALUE="1" >&nbsp;1&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="2">&nbsp;2&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="3" CHECKED>&nbsp;3&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="4">&nbsp;4&nbsp;<INPUT TYPE="RADIO" NAME="vote_value" VALUE="5">&nbsp;5&nbsp;)x"
        R"x(</TD></TR></TABLE></TD></TR></TABLE></TABLE></FORM></TR><TR></TR><TR CLASS="FicheHeader"><TD ALIGN="RIGHT"></TD></TR><TR></p></body>)x");
    QString text;
    // The last line gets its line end too, so the text finishes with lineEnd.
    for (const QString& line : lines)
        text += line + lineEnd;
    return text;
}

} // namespace SampleCardPage
