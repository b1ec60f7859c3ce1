#pragma once

#include <QString>

#include <array>

// Every path and service query is built through these tables, indexed by
// the state's edition and language numbers (always 0 in this edition).
inline constexpr std::array<const char16_t *, 3> kKodyEdycji = {u"mi", u"ve", u"ra"};
inline constexpr std::array<const char16_t *, 4> kKodyJezykow = {u"pl", u"en", u"de", u"fr"};

inline QString kodEdycji(int nrEdycji)
{
    return QString::fromUtf16(kKodyEdycji.at(std::size_t(nrEdycji)));
}

inline QString kodJezyka(int nrJezyka)
{
    return QString::fromUtf16(kKodyJezykow.at(std::size_t(nrJezyka)));
}

// The edition's welcome picture, relative to the installation folder:
// "./LANG/<language>/<edition>/start.jpg".
inline QString obrazekPowitalny(const QString &kodJezyka, const QString &kodEdycji)
{
    return QStringLiteral("./LANG/") + kodJezyka + u'/' + kodEdycji + QStringLiteral("/start.jpg");
}
