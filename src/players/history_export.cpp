/*
 * Builds the spreadsheet exports from a loaded class and writes them. csvWynikow lists one line
 * per result entry, and csvPrzegladu lists the cells of a zbudujPrzeglad result, followed by the
 * class rows. Both pass each row through dopiszWiersz, which quotes a field only when it needs it.
 * zapiszEksport checks that the target folder exists, then hands the bytes to writeFileAtomically.
 */
#include "players/history_export.h"

#include "platform/atomic_file.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <optional>

namespace {

// The three bytes of the UTF-8 byte-order mark start every export.
const QByteArray kZnacznikUtf8 = QByteArrayLiteral("\xEF\xBB\xBF");

QByteArray pole(const QString &tekst)
{
    QByteArray bajty = tekst.toUtf8();
    // A field with a comma, quote or line break is quoted with its quotes doubled: a,b becomes
    // "a,b", and say "x" becomes "say ""x""".
    if (!bajty.contains(',') && !bajty.contains('"') && !bajty.contains('\n') && !bajty.contains('\r'))
        return bajty;
    bajty.replace('"', "\"\"");
    return '"' + bajty + '"';
}

void dopiszWiersz(QByteArray &csv, const QStringList &pola)
{
    for (qsizetype i = 0; i < pola.size(); ++i) {
        if (i > 0)
            csv.append(',');
        csv.append(pole(pola[i]));
    }
    csv.append("\r\n");
}

QString liczbaLubNic(int liczba)
{
    // −1, meaning no percentage or no sub-level, becomes an empty cell.
    return liczba < 0 ? QString() : QString::number(liczba);
}

QString dataLubNic(qint64 czas)
{
    // 0, meaning never played, becomes an empty cell; other times are shown as a date in the local
    // time zone.
    return czas <= 0 ? QString() : QDateTime::fromSecsSinceEpoch(czas).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QByteArray csvWynikow(const Klasa &klasa, qint64 od, int gracz)
{
    // An id the history cannot hold has no results to list.
    QHash<IdCwiczenia, const CwiczenieKlasy *> cwiczenia;
    // Built once, so each entry needs only one hash lookup.
    for (const CwiczenieKlasy &cw : klasa.cwiczenia) {
        if (const std::optional<IdCwiczenia> id = IdCwiczenia::zTekstu(cw.id))
            cwiczenia.insert(*id, &cw);
    }
    QByteArray csv = kZnacznikUtf8;
    dopiszWiersz(csv, {QStringLiteral("Gracz"), QStringLiteral("Data"), QStringLiteral("Godzina"), QStringLiteral("Nr"),
                       QStringLiteral("Ćwiczenie"), QStringLiteral("Poziom"), QStringLiteral("Podpoziom przed"),
                       QStringLiteral("Podpoziom po"), QStringLiteral("Wynik"), QStringLiteral("Czas gry (s)")});
    for (std::size_t g = 0; g < klasa.gracze.size(); ++g) {
        // A negative gracz lists everyone, and an index past the end lists nobody.
        if (gracz >= 0 && std::size_t(gracz) != g)
            continue;
        const GraczKlasy &kto = klasa.gracze[g];
        for (const WpisHistorii &wpis : kto.wpisy) {
            const CwiczenieKlasy *cw = cwiczenia.value(wpis.cwiczenie);
            // Results before `od`, and results of exercises the catalogue does not offer, are
            // skipped.
            if (wpis.czas < od || !cw)
                continue;
            const QDateTime kiedy = QDateTime::fromSecsSinceEpoch(wpis.czas);
            // The sub-level columns are filled only at the learning level; other levels leave them
            // empty.
            const bool nauka = wpis.poziom == kPoziomNauki;
            dopiszWiersz(csv, {kto.nazwa, kiedy.toString(QStringLiteral("yyyy-MM-dd")),
                               kiedy.toString(QStringLiteral("HH:mm:ss")), QString::number(cw->numer), cw->nazwa,
                               nazwaPoziomu(wpis.poziom), nauka ? QString::number(wpis.podpoziomPrzed) : QString(),
                               nauka ? QString::number(wpis.podpoziomPo) : QString(), nazwaWyniku(wpis.wynik),
                               QString::number(wpis.sekundy)});
        }
    }
    return csv;
}

QByteArray csvPrzegladu(const Klasa &klasa, const PrzegladKlasy &przeglad)
{
    QByteArray csv = kZnacznikUtf8;
    dopiszWiersz(csv, {QStringLiteral("Gracz"), QStringLiteral("Nr"), QStringLiteral("Ćwiczenie"),
                       QStringLiteral("Gry"), QStringLiteral("Wygrane"), QStringLiteral("Wygrane (%)"),
                       QStringLiteral("Podpoziom"), QStringLiteral("Ostatnio grane")});
    const auto wiersz = [&](const QString &kto, const CwiczenieKlasy &cw, const KomorkaPrzegladu &k) {
        // A cell appears when any of the three values is set: an exercise played only before `od`
        // has 0 games but a last date, so it is still listed.
        if (k.gry == 0 && k.podpoziom < 0 && k.ostatnio == 0)
            return;
        dopiszWiersz(csv, {kto, QString::number(cw.numer), cw.nazwa, QString::number(k.gry),
                           QString::number(k.wygrane), liczbaLubNic(procentWygranych(k)), liczbaLubNic(k.podpoziom),
                           dataLubNic(k.ostatnio)});
    };
    // Stops at the shorter of the two player lists.
    for (std::size_t g = 0; g < klasa.gracze.size() && g < przeglad.komorki.size(); ++g) {
        for (std::size_t c = 0; c < klasa.cwiczenia.size(); ++c)
            wiersz(klasa.gracze[g].nazwa, klasa.cwiczenia[c], przeglad.komorki[g][c]);
    }
    for (std::size_t c = 0; c < klasa.cwiczenia.size() && c < przeglad.klasa.size(); ++c)
        wiersz(QStringLiteral("Cała klasa"), klasa.cwiczenia[c], przeglad.klasa[c]);
    return csv;
}

bool zapiszEksport(const QString &plik, const QByteArray &tresc, QString &blad)
{
    // An export never makes folders: a mistyped one is told, not created.
    const QFileInfo folder(QFileInfo(plik).absolutePath());
    // Checked before anything is written.
    if (!folder.isDir()) {
        blad = QStringLiteral("Nie można zapisać pliku %1: folder %2 nie istnieje.").arg(plik, folder.filePath());
        return false;
    }
    return writeFileAtomically(plik, tresc, blad);
}
