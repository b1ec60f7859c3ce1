#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

// An exercise id as the history holds it: up to eight Latin-1 characters
// kept in the entry itself, so that a year of entries costs no allocation
// per line and compares as two machine words.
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

    friend bool operator==(const IdCwiczenia &, const IdCwiczenia &) = default;
    friend bool operator==(const IdCwiczenia &id, QStringView tekst);
    friend size_t qHash(const IdCwiczenia &id, size_t ziarno);

private:
    std::array<char, kNajdluzsze> m_znaki{};
};
