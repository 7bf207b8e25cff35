#pragma once

// What the benchmarks share: the timing of a piece of work, its report against a floor, and
// the card they measure with.

#include "cardfiles/FishCard.h"

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>

namespace BenchSupport {

// Best of several runs, in milliseconds: the least disturbed one. Before each run, prepare
// (when given) brings back the state the work starts from, untimed.
inline double bestOf(int runs, const std::function<void()>& prepare, const std::function<void()>& work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

inline double bestOf(int runs, const std::function<void()>& work)
{
    return bestOf(runs, {}, work);
}

// Prints the figure, its floor and their ratio; false when the ratio is over the limit.
inline bool report(const char* what, double ms, const char* floorName, double floorMs, double limit)
{
    const double ratio = ms / floorMs;
    std::printf("%-44s %10.2f ms, %s %10.2f ms, ratio %6.2f (limit %g)%s\n", what, ms, floorName, floorMs, ratio, limit,
        ratio < limit ? "" : "  OVER");
    return ratio < limit;
}

inline std::array<QString, FishCard::FieldCount> typicalFields()
{
    const char* texts[] = { "Scalaire", "Pterophyllum scalare", "Scalaire", "Segelflosser", "Schultze, 1823",
        "Cichlidae", "Platax scalaris", "15 cm", "Amazonie", "24-30 °C", "6-7", "douce", "milieu, plantes", "100 cm",
        "omnivore, vivant et congelé", "Corps haut et comprimé,\nnageoires très longues.", "10 ans",
        "Paisible mais mange les petits poissons.", "Pond sur support vertical.", "Difficile à voir." };
    std::array<QString, FishCard::FieldCount> fields;
    for (int i = 0; i < FishCard::FieldCount; ++i)
        fields[size_t(i)] = QString::fromUtf8(texts[i]);
    return fields;
}

inline FishCard typicalCard()
{
    FishCard card;
    card.fields = typicalFields();
    card.fliename = QStringLiteral("./scalaire.jpg");
    card.difficulty = 2;
    return card;
}

} // namespace BenchSupport
