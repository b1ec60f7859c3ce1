#pragma once

#include <QString>
#include <QStringList>

// Small text helpers shared by the whole program.

// A uniformly drawn integer 0 <= r < n; 0 when n <= 0.
int Losuj(int n);

// Splits the text at the separator into the list (cleared first). Blanks and
// control characters at both ends of the text are dropped; empty pieces are
// kept, so "a^^b" gives "a", "" and "b", and an empty text one empty piece.
void Podziel(const QString &tekst, QChar separator, QStringList &lista);

// Prefixes the text with the pad character up to the width.
QString DopelnijZLewej(const QString &tekst, QChar znak, int szerokosc);

QString ZamienWszystko(const QString &tekst, const QString &stary, const QString &nowy);
QString ZamienWszystkoBezWielkosci(const QString &tekst, const QString &stary, const QString &nowy);
