#pragma once

#include "cardfiles/FishCard.h"

#include <QString>

#include <array>

// Reads a card page written by the program back into the 20 descriptive fields. The cut is
// approximate by design: each field is found again by a fixed marker and fixed counts taken
// from the page's markup, which is what the opening message of "Import" warns about.
//
// Every position and count is in characters (code points), so an accented letter or a
// letter outside the BMP weighs one, whatever its size in UTF-8 or UTF-16.
class CardPageImporter
{
public:
    // One row per descriptive field, in card field order: the text searched for, the
    // characters skipped after its first one, and the trim before the end tag.
    struct ImportMarker
    {
        const char* marker;
        int skip;
        int trim;
    };
    static const std::array<ImportMarker, FishCard::FieldCount> ImportMarkerTable;

    // The characters 118 to 125 of the text (the last 8 of its first 125).
    static QString PageSignature(const QString& page);
    // Whether the signature is the program's name, letter case included.
    static bool IsCardPage(const QString& page);

    // The 20 field texts cut out of the page, in card field order. Linear in the page size.
    static std::array<QString, FishCard::FieldCount> Cut(const QString& page);
};
