/*
 * Builds the whole-class picture from the profile folder. wczytajKlase reads every listed player's
 * history file in parallel through wczytajHistorie. It then reads each player's progress file on
 * the calling thread to take their current learning sub-levels, and finally sorts the players by
 * name with a Polish collator. The period helpers turn a chosen period into its first moment and
 * its label, and the name helpers map level and result numbers to fixed Polish words.
 */
#include "players/class_history.h"

#include "players/progress.h"

#include <QCollator>
#include <QLocale>
#include <QThreadPool>

#include <algorithm>

namespace {

constexpr qint64 kDzien = 24 * 3600;

// The current learning sub-level of every exercise the player has trained
// at the learning level, by its id.
QHash<QString, int> obecnePodpoziomy(const QString &folderProfili, const QString &id,
                                     std::vector<TCwiczenie> &rekordy)
{
    int oczko = 0;
    WczytajPostep(folderProfili, id, rekordy, oczko);
    QHash<QString, int> podpoziomy;
    for (const TCwiczenie &cw : rekordy) {
        // An exercise counts only when it is numbered and has tries above zero at the learning
        // level, so an untrained exercise is absent from the hash and later shows as having no
        // sub-level.
        if (cw.numer > 0 && cw.postepProby[kPoziomNauki] > 0)
            podpoziomy.insert(prefiksCwiczenia(cw), cw.postepTN);
    }
    return podpoziomy;
}

} // namespace

qint64 poczatekOkresu(OkresHistorii okres, qint64 teraz)
{
    switch (okres) {
    case OkresHistorii::Tydzien:
        // For teraz = 1,000,000 this gives 1,000,000 − 604,800 = 395,200; a month subtracts
        // 2,592,000.
        return teraz - 7 * kDzien;
    case OkresHistorii::Miesiac:
        return teraz - 30 * kDzien;
    case OkresHistorii::Wszystko:
        break;
    }
    // Wszystko leaves the switch and gets 0, so every entry passes a `czas >= od` test, since the
    // reader keeps only dates from 2000 on.
    return 0;
}

QString nazwaOkresu(OkresHistorii okres)
{
    switch (okres) {
    case OkresHistorii::Tydzien:
        return QStringLiteral("ostatni tydzień");
    case OkresHistorii::Miesiac:
        return QStringLiteral("ostatni miesiąc");
    case OkresHistorii::Wszystko:
        break;
    }
    // Also reached for any value outside the three enumerators.
    return QStringLiteral("cała historia");
}

std::vector<CwiczenieKlasy> cwiczeniaKlasy(const std::vector<TCwiczenie> &katalog)
{
    std::vector<CwiczenieKlasy> cwiczenia;
    for (const TCwiczenie &cw : katalog) {
        // Catalogue entries with a number of 0 or less are not offered and get no column.
        if (cw.numer > 0)
            cwiczenia.push_back({prefiksCwiczenia(cw), cw.numer, cw.nazwa});
    }
    return cwiczenia;
}

Klasa wczytajKlase(const QString &folderProfili, const TGracze &gracze, const std::vector<TCwiczenie> &katalog,
                   qint64 teraz)
{
    Klasa klasa;
    klasa.cwiczenia = cwiczeniaKlasy(katalog);
    // Loading progress fills the records: a copy keeps the current player's.
    std::vector<TCwiczenie> rekordy = katalog;
    // The two parallel lists may differ in length; only the pairs present in both are read.
    const qsizetype ile = std::min(gracze.idGraczy.size(), gracze.nazwyGraczy.size());
    // The histories are read side by side: a class's year is some 1.5
    // million lines, and one file needs nothing of another.
    std::vector<HistoriaGracza> historie(std::size_t(std::max<qsizetype>(ile, 0)));
    {
        // Each task writes only its own slot, so the slots need no lock. The references the tasks
        // capture stay valid because waitForDone returns before the block ends.
        QThreadPool watki;
        for (qsizetype i = 0; i < ile; ++i) {
            watki.start([&historie, &folderProfili, &gracze, teraz, i] {
                historie[std::size_t(i)] = wczytajHistorie(plikHistorii(folderProfili, gracze.idGraczy[i]), teraz);
            });
        }
        watki.waitForDone();
    }
    // The progress files are read one by one after the pool, because they all reuse the single
    // rekordy buffer.
    for (qsizetype i = 0; i < ile; ++i) {
        GraczKlasy gracz;
        gracz.id = gracze.idGraczy[i];
        gracz.nazwa = gracze.nazwyGraczy[i];
        HistoriaGracza &historia = historie[std::size_t(i)];
        gracz.wpisy = std::move(historia.wpisy);
        // A class-wide total, summed over all players.
        klasa.pominieteWiersze += historia.pominiete;
        gracz.podpoziomy = obecnePodpoziomy(folderProfili, gracz.id, rekordy);
        klasa.gracze.push_back(std::move(gracz));
    }
    // The Polish collation places letters such as "Ł" after "L". stable_sort keeps players with
    // equal names in list order.
    QCollator porzadek{QLocale(QLocale::Polish, QLocale::Poland)};
    std::stable_sort(klasa.gracze.begin(), klasa.gracze.end(),
                     [&](const GraczKlasy &a, const GraczKlasy &b) { return porzadek.compare(a.nazwa, b.nazwa) < 0; });
    return klasa;
}

int znajdzGracza(const Klasa &klasa, const QString &nazwa)
{
    const auto it = std::find_if(klasa.gracze.begin(), klasa.gracze.end(),
                                 [&](const GraczKlasy &g) { return g.nazwa == nazwa; });
    // With duplicate names, the first one in sorted order is found.
    return it == klasa.gracze.end() ? -1 : int(it - klasa.gracze.begin());
}

QString nazwaPoziomu(int poziom)
{
    static const QStringList nazwy = {QStringLiteral("Łatwy"), QStringLiteral("Średni"), QStringLiteral("Trudny"),
                                      QStringLiteral("Użytkownika"), QStringLiteral("Nauka")};
    // QStringList::value returns an empty string for an index out of range, such as 5 or −1.
    return nazwy.value(poziom);
}

QString nazwaWyniku(int wynik)
{
    static const QStringList nazwy = {QStringLiteral("wygrana"), QStringLiteral("prawie dobrze"),
                                      QStringLiteral("przegrana")};
    // Likewise, a result kind outside 0–2 gives an empty string.
    return nazwy.value(wynik);
}
