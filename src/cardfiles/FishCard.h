#pragma once

#include <QString>

#include <array>

// One card as plain values: what the card files are made from and read into.
struct FishCard
{
    static constexpr int FieldCount = 20;

    // The 20 descriptive fields, in card field order (np ... dip).
    std::array<QString, FieldCount> fields;
    // The picture's file name, outside the card field order.
    QString fliename;
    // 1 to 5, or 0 while no difficulty button is on.
    int difficulty = 0;
};

// Control names of the 20 descriptive fields, in card field order.
inline constexpr std::array<const char*, FishCard::FieldCount> CardFieldNames = { "np", "ns", "nf", "nd", "dscp", "fam",
    "syn", "tp", "orig", "temp", "ph", "dur", "zv", "taillaqua", "nourriture", "desc", "vie", "comp", "repro", "dip" };
