/*
 * Converts exercise ids between text, bytes and a fixed eight-byte array padded with zero bytes.
 * Equality and hashing use the whole array. A zero byte marks where the id ends, which is why both
 * constructors refuse one.
 */
#include "players/exercise_id.h"

#include <QHashFunctions>

#include <algorithm>

std::optional<IdCwiczenia> IdCwiczenia::zTekstu(QStringView tekst)
{
    if (tekst.size() > kNajdluzsze)
        return std::nullopt;
    IdCwiczenia id;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t znak = tekst[i].unicode();
        // Anything above 0xff is not Latin-1, and 0 would end the id early.
        if (znak == 0 || znak > 0xff)
            return std::nullopt;
        id.m_znaki[std::size_t(i)] = char(znak);
    }
    return id;
}

std::optional<IdCwiczenia> IdCwiczenia::zBajtow(QByteArrayView bajty)
{
    if (bajty.size() > kNajdluzsze || bajty.contains('\0'))
        return std::nullopt;
    IdCwiczenia id;
    // Bytes past the copied ones keep their zero fill.
    std::copy(bajty.begin(), bajty.end(), id.m_znaki.begin());
    return id;
}

QByteArrayView IdCwiczenia::bajty() const
{
    const auto koniec = std::find(m_znaki.begin(), m_znaki.end(), '\0');
    return QByteArrayView(m_znaki.data(), koniec - m_znaki.begin());
}

QString IdCwiczenia::tekst() const
{
    return QString::fromLatin1(bajty());
}

size_t qHash(const IdCwiczenia &id, size_t ziarno)
{
    // Hashes all eight bytes, matching operator==.
    return qHashBits(id.m_znaki.data(), id.m_znaki.size(), ziarno);
}
