/*
 * Small text and random-number helpers built on QString and Qt's global random generator.
 */
#include "platform/text_helpers.h"

#include <QRandomGenerator>

int Losuj(int n)
{
    // One well-seeded generator for the whole run: seeding from the clock on
    // every call would give the same number to calls made within one tick.
    return n <= 0 ? 0 : int(QRandomGenerator::global()->bounded(n));
}

void Podziel(const QString &tekst, QChar separator, QStringList &lista)
{
    lista.clear();
    qsizetype begin = 0;
    qsizetype end = tekst.size();
    // The test is unicode <= ' ', so tabs, newlines and other control characters count as blanks,
    // while a non-breaking space does not.
    while (begin < end && tekst[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && tekst[end - 1].unicode() <= u' ')
        --end;
    // The appended separator makes the loop emit the last piece: "a^b" is walked as "a^b^", which
    // gives "a" and "b".
    const QString walked = tekst.mid(begin, end - begin) + separator;
    QString piece;
    for (const QChar c : walked) {
        if (c == separator) {
            lista.append(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
}

QString DopelnijZLewej(const QString &tekst, QChar znak, int szerokosc)
{
    // The text is never cut: a width at or below its length returns it unchanged. ("7", '0', 2)
    // gives "07".
    return tekst.size() >= szerokosc ? tekst : QString(szerokosc - tekst.size(), znak) + tekst;
}

QString ZamienWszystko(const QString &tekst, const QString &stary, const QString &nowy)
{
    // An empty search string returns the text unchanged instead of letting replace insert the new
    // text between characters.
    return stary.isEmpty() ? tekst : QString(tekst).replace(stary, nowy, Qt::CaseSensitive);
}

QString ZamienWszystkoBezWielkosci(const QString &tekst, const QString &stary, const QString &nowy)
{
    return stary.isEmpty() ? tekst : QString(tekst).replace(stary, nowy, Qt::CaseInsensitive);
}
