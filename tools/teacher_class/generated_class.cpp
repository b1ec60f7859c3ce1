/*
 * Builds a made-up class: names from a fixed list, a seeded random history for each child, and
 * progress values taken from that history. zapiszKlase adds each profile, writes its history file,
 * then replays the history to set each exercise's learning sub-level and attempt count and saves
 * them. wymyslHistorie uses only its own generator, seeded from the settings and the child's
 * number, with teraz, so the same inputs give the same histories.
 */
#include "generated_class.h"

#include "content/catalogue.h"
#include "players/profiles.h"
#include "players/progress.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

namespace {

const char *const kImiona[] = {"Ala", "Bartek", "Celina", "Darek", "Ewa", "Franek", "Gosia", "Henio", "Iga",
                               "Janek", "Kasia", "Leon", "Lucja", "Michal", "Nina", "Olek", "Patrycja", "Radek",
                               "Sylwia", "Tomek", "Urszula", "Wojtek", "Zosia", "Zaneta", "Igor", "Marta",
                               "Piotr", "Ola", "Kuba", "Lena"};

QString imie(int nr)
{
    const int ile = int(std::size(kImiona));
    const QString imie = QString::fromUtf8(kImiona[nr % ile]);
    // Past the 30 names the list repeats with a number: 0 gives Ala, 30 gives Ala2, 61 gives
    // Bartek3.
    return nr < ile ? imie : imie + QString::number(nr / ile + 1);
}

QString idCwiczenia(int numer)
{
    // Two digits with a leading zero, so 7 becomes 07.
    return QStringLiteral("%1").arg(numer, 2, 10, QLatin1Char('0'));
}

} // namespace

std::vector<WpisHistorii> wymyslHistorie(int nrGracza, const UstawieniaKlasy &u, qint64 teraz)
{
    // Each child's stream depends only on the seed and the child's number, so it repeats from run
    // to run.
    QRandomGenerator los(u.ziarno * 7919u + quint32(nrGracza));
    // Each child has favourite exercises and a talent of their own.
    std::vector<int> ulubione;
    for (int i = 0; i < 3 + int(los.bounded(4)); ++i)
        ulubione.push_back(1 + int(los.bounded(kLiczbaCwiczen)));
    const double talent = 0.35 + los.generateDouble() * 0.4;
    // Indexed by exercise number, so slot 0 is unused.
    std::vector<int> podpoziom(kLiczbaCwiczen + 1, 0);
    std::vector<int> seria(kLiczbaCwiczen + 1, 0);

    std::vector<WpisHistorii> wpisy;
    const qint64 dzien = 24 * 3600;
    // Days run from oldest to newest, so entries come out in time order.
    for (int d = u.dni; d >= 1; --d) {
        // Most days, in the afternoon.
        if (los.bounded(10) < 3)
            continue;
        // 14 hours after the start of the day d days before teraz's, plus up to 4 hours.
        qint64 czas = (teraz / dzien - d) * dzien + 14 * 3600 + qint64(los.bounded(4 * 3600));
        // With the default 12 that is 6 to 17 games, and never fewer than one.
        const int gier = std::max(1, u.gierDziennie / 2 + int(los.bounded(quint32(u.gierDziennie))));
        for (int g = 0; g < gier; ++g) {
            const int numer = ulubione[std::size_t(los.bounded(int(ulubione.size())))];
            // Numbers divisible by 3 are recorded at level 1 with sub-levels 0 and never change a
            // sub-level.
            const bool nauka = numer % 3 != 0;
            int &pp = podpoziom[std::size_t(numer)];
            // The chance rises 0.004 a day towards the present and drops 0.05 per sub-level at the
            // learning level, kept in [0.1, 0.95]: talent 0.5, 20 days in, sub-level 4 gives 0.5 +
            // 0.08 − 0.2 = 0.38.
            const double szansa = std::clamp(talent + (u.dni - d) * 0.004 - (nauka ? pp * 0.05 : 0.0), 0.1, 0.95);
            const double rzut = los.generateDouble();
            // 0 is a win, 1 takes the next 8 points of chance, 2 is a loss.
            const qint8 wynik = rzut < szansa ? 0 : rzut < szansa + 0.08 ? 1 : 2;
            const int przed = pp;
            if (nauka) {
                int &s = seria[std::size_t(numer)];
                // The streak counts wins up and losses down, restarting at ±1 when the direction
                // turns; a 1 leaves it as it is.
                s = wynik == 0 ? std::max(1, s + 1) : wynik == 2 ? std::min(-1, s - 1) : s;
                if (s >= 3 && pp < 9) {
                    ++pp;
                    s = 0;
                } else if (s <= -2 && pp > 0) {
                    --pp;
                    s = 0;
                }
            }
            const qint32 sekundy = 20 + qint32(los.bounded(90));
            czas += sekundy + 10;
            // A game ending at or after teraz ends that day's games, so no entry lies in the
            // future.
            if (czas >= teraz)
                break;
            wpisy.push_back({czas, *IdCwiczenia::zTekstu(idCwiczenia(numer)), sekundy, qint8(nauka ? kPoziomNauki : 1), qint8(nauka ? przed : 0),
                             qint8(nauka ? pp : 0), wynik});
        }
    }
    return wpisy;
}

bool zapiszKlase(const QString &folderProfili, const UstawieniaKlasy &u, qint64 teraz)
{
    QDir().mkpath(folderProfili);
    TGracze gracze;
    std::vector<TCwiczenie> cwiczenia = UtworzCwiczenia(UtworzNumeryCwiczen());
    // Ids and numbers follow list order, 01, 02 and so on, as idCwiczenia gives the history, so
    // the lookup below matches.
    for (std::size_t i = 0; i < cwiczenia.size(); ++i) {
        cwiczenia[i].id = idCwiczenia(int(i) + 1);
        cwiczenia[i].numer = int(i) + 1;
    }
    for (int nr = 0; nr < u.gracze; ++nr) {
        WczytajProfile(folderProfili, gracze);
        const TNowyProfil nowy = DodajProfil(folderProfili, gracze, imie(nr), 0);
        if (!nowy.dodano()) {
            std::fprintf(stderr, "Nie dodano gracza %s.\n", qPrintable(imie(nr)));
            return false;
        }
        QByteArray tresc = naglowekHistorii();
        const std::vector<WpisHistorii> wpisy = wymyslHistorie(nr, u, teraz);
        for (const WpisHistorii &w : wpisy)
            tresc += wierszHistorii(w);
        QFile historia(plikHistorii(folderProfili, nowy.id));
        // A short write counts as a failure.
        if (!historia.open(QIODevice::WriteOnly) || historia.write(tresc) != tresc.size()) {
            std::fprintf(stderr, "Nie zapisano %s.\n", qPrintable(historia.fileName()));
            return false;
        }
        // The sub-levels where the history left them, as the progress file holds them.
        gracze.aktywnyGracz = nowy.id;
        const TDanePostepu dane{folderProfili, gracze, cwiczenia, 0};
        for (std::size_t i = 0; i < cwiczenia.size(); ++i) {
            TCwiczenie &cw = cwiczenia[i];
            // cwiczenia is shared by all children, so each exercise is reset before this child's
            // history is replayed into it.
            cw.poziom = kPoziomNauki;
            cw.postepTN = 0;
            cw.postepProby[kPoziomNauki] = 0;
            const IdCwiczenia id = *IdCwiczenia::zTekstu(cw.id);
            for (const WpisHistorii &w : wpisy) {
                // Entries are in time order, so the last match leaves its sub-level; each match
                // counts as one attempt.
                if (w.cwiczenie == id && w.poziom == kPoziomNauki) {
                    cw.postepTN = w.podpoziomPo;
                    ++cw.postepProby[kPoziomNauki];
                }
            }
            // Exercises never played at the learning level are not saved.
            if (cw.postepProby[kPoziomNauki] == 0)
                continue;
            BladZapisu blad;
            // The first failed save stops the whole class.
            if (!ZapiszPostep(kPostepPodpoziom, int(i), dane, &blad) || !ZapiszPostep(kPostepProby, int(i), dane, &blad)) {
                std::fprintf(stderr, "%s\n", qPrintable(blad.powod));
                return false;
            }
        }
    }
    return true;
}
