#pragma once

#include <QString>

#include <optional>

// The installation's grids have a few dozen points; the grid is searched
// point by point, so a count from a damaged file must not reach billions.
inline constexpr int kNajwiecejPunktowSiatki = 1000;

// Turns an option's raw value from a definition file into the value the
// movie gets. Kind 13: the number is moved to its point of the option's
// grid; kind 16 ("A|B"): A is moved, B kept; any other kind: unchanged.
// The grid runs on a square-root scale from just above `min` to `max` in
// `skok` points. Numbers take "." or "," as the decimal separator, whatever
// the user's locale. Nothing when a kind 13 or 16 value breaks the rules
// (not a number, a step count below 1 or above kNajwiecejPunktowSiatki, a
// negative end, no "|").
std::optional<QString> PrzeskalujWartosc(int typ, const QString &max, const QString &min, const QString &skok,
                                         const QString &surowa);
