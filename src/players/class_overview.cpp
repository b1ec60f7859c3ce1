/*
 * Turns a loaded Klasa into the overview table. indeksyCwiczen maps each offered exercise to its
 * column in two ways: by the compact id that history entries carry and by the text id that the
 * sub-level hashes use. wierszGracza fills one player's row from their time-ordered entries and
 * sub-levels. zbudujPrzeglad builds every row and sums them into a whole-class row. przegladGracza
 * rebuilds both indexes on each call.
 */
#include "players/class_overview.h"

#include "players/history_summary.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace {

// Where each exercise stands in the class's list: by the id the history
// entries hold, so that no text is made per entry, and by its text.
struct IndeksyCwiczen
{
    QHash<IdCwiczenia, int> wedlugId;
    QHash<QString, int> wedlugTekstu;
};

IndeksyCwiczen indeksyCwiczen(const Klasa &klasa)
{
    IndeksyCwiczen indeksy;
    for (std::size_t i = 0; i < klasa.cwiczenia.size(); ++i) {
        const QString &tekst = klasa.cwiczenia[i].id;
        indeksy.wedlugTekstu.insert(tekst, int(i));
        // An id longer than eight characters or outside Latin-1 gets no compact key, so no history
        // entry matches it. It still gets a text key for its sub-level.
        if (const std::optional<IdCwiczenia> id = IdCwiczenia::zTekstu(tekst))
            indeksy.wedlugId.insert(*id, int(i));
    }
    return indeksy;
}

std::vector<KomorkaPrzegladu> wierszGracza(const IndeksyCwiczen &indeksy, std::size_t cwiczen,
                                           const GraczKlasy &gracz, qint64 od)
{
    // Every cell starts at 0 games, sub-level −1 and never played.
    std::vector<KomorkaPrzegladu> wiersz(cwiczen);
    // Runs of the same exercise are served by the last lookup.
    IdCwiczenia ostatnieId;
    // Stays −1 when the lookup fails, so a whole run of an exercise the catalogue does not offer
    // is skipped.
    int indeks = -1;
    for (const WpisHistorii &wpis : gracz.wpisy) {
        if (wpis.cwiczenie != ostatnieId) {
            ostatnieId = wpis.cwiczenie;
            indeks = indeksy.wedlugId.value(wpis.cwiczenie, -1);
        }
        if (indeks < 0)
            continue;
        KomorkaPrzegladu &komorka = wiersz[std::size_t(indeks)];
        // Updated before the period check, so ostatnio is the latest play ever, even one before
        // `od`.
        komorka.ostatnio = std::max(komorka.ostatnio, wpis.czas);
        if (wpis.czas < od)
            continue;
        ++komorka.gry;
        // Result kind 0 is a win in the history format.
        if (wpis.wynik == 0)
            ++komorka.wygrane;
    }
    for (auto it = gracz.podpoziomy.constBegin(); it != gracz.podpoziomy.constEnd(); ++it) {
        // Sub-levels are keyed by text id; one for an exercise not offered is dropped.
        const int i = indeksy.wedlugTekstu.value(it.key(), -1);
        if (i >= 0)
            wiersz[std::size_t(i)].podpoziom = it.value();
    }
    return wiersz;
}

} // namespace

std::vector<KomorkaPrzegladu> przegladGracza(const Klasa &klasa, const GraczKlasy &gracz, qint64 od)
{
    return wierszGracza(indeksyCwiczen(klasa), klasa.cwiczenia.size(), gracz, od);
}

PrzegladKlasy zbudujPrzeglad(const Klasa &klasa, qint64 od)
{
    const IndeksyCwiczen indeksy = indeksyCwiczen(klasa);
    const std::size_t cwiczen = klasa.cwiczenia.size();
    PrzegladKlasy przeglad;
    przeglad.klasa.resize(cwiczen);
    std::vector<int> sumaPodpoziomow(cwiczen, 0);
    std::vector<int> ilePodpoziomow(cwiczen, 0);
    for (const GraczKlasy &gracz : klasa.gracze) {
        przeglad.komorki.push_back(wierszGracza(indeksy, cwiczen, gracz, od));
        for (std::size_t i = 0; i < cwiczen; ++i) {
            const KomorkaPrzegladu &komorka = przeglad.komorki.back()[i];
            KomorkaPrzegladu &razem = przeglad.klasa[i];
            razem.gry += komorka.gry;
            razem.wygrane += komorka.wygrane;
            razem.ostatnio = std::max(razem.ostatnio, komorka.ostatnio);
            // Only players with a sub-level count toward the average.
            if (komorka.podpoziom >= 0) {
                sumaPodpoziomow[i] += komorka.podpoziom;
                ++ilePodpoziomow[i];
            }
        }
    }
    for (std::size_t i = 0; i < cwiczen; ++i) {
        if (ilePodpoziomow[i] > 0)
            przeglad.klasa[i].podpoziom = sumaPodpoziomow[i] / ilePodpoziomow[i];
    }
    return przeglad;
}

int procentWygranych(const KomorkaPrzegladu &komorka)
{
    return procentWygranych(komorka.wygrane, komorka.gry);
}
