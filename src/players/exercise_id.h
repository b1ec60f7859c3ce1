#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>

// An exercise id as the history holds it: up to eight Latin-1 characters
// kept in the entry itself, so that a year of entries costs no allocation
// per line and compares as one machine word.
class IdCwiczenia
{
public:
    static constexpr qsizetype kNajdluzsze = 8;

    IdCwiczenia() = default;
    // Nothing when the text is longer than kNajdluzsze or not Latin-1.
    static std::optional<IdCwiczenia> zTekstu(QStringView tekst);
    static std::optional<IdCwiczenia> zBajtow(QByteArrayView bajty);

    QByteArrayView bajty() const;
    QString tekst() const;

    // All eight bytes at once: this runs for every entry of a class.
    friend bool operator==(const IdCwiczenia &a, const IdCwiczenia &b)
    {
        return std::memcmp(a.m_znaki.data(), b.m_znaki.data(), kNajdluzsze) == 0;
    }
    friend size_t qHash(const IdCwiczenia &id, size_t ziarno);

private:
    std::array<char, kNajdluzsze> m_znaki{};
};
