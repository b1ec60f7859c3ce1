#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The fixed character substitution that keeps the players' data and the
// exercise definitions unreadable in a text editor. Its domain is CR, LF, the
// 18 Polish letters, the printable ASCII characters 0x21..0x7E and the space
// (which passes through unchanged); every enciphered character is one byte in
// 0x01..0x7E and never CR or LF. The tables are the same for every file.

// The first character of a plain text that the cipher cannot represent.
struct ZnakSpozaSzyfru
{
    char32_t kod = 0;
    qsizetype wiersz = 0;  // from 1, lines counted by LF
    qsizetype kolumna = 0; // from 1

    // "Znak spoza szyfru „é” (U+00E9) w wierszu 2, kolumnie 5."
    QString opis() const;
};

struct WynikSzyfrowania
{
    QByteArray szyfr;                    // empty when the text was refused
    std::optional<ZnakSpozaSzyfru> blad; // set when the text was refused

    explicit operator bool() const { return !blad.has_value(); }
};

// Enciphers the whole text, or refuses it at its first character outside the
// domain (a tab, "é", an emoji, a control character): nothing is dropped.
WynikSzyfrowania SzyfrujTekst(QStringView jawny);

// Never fails. CR and LF bytes are the file's line breaks, not part of the
// enciphered text, and are skipped, so a file read whole (one line or split
// into many) deciphers as its joined lines. Bytes that no table maps (NUL,
// other control bytes, 0x7F and above) are damage and are dropped, so the
// plain text always enciphers again; `pominiete`, when given, counts them.
QString OdszyfrujTekst(QByteArrayView szyfr, qsizetype *pominiete = nullptr);

// The developer panel's "Zakoduj": the enciphered form of the text, or the
// description of the character that keeps it from being enciphered.
QString Zakoduj(const QString &tekst);
