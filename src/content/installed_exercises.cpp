/*
 * Loads an installation's exercises for use without the desk by running catalogue stages 1 and 2
 * for edition "mi" and language "pl", then reads the word lists. Mode "0" selects the standard
 * "_NN.ini" definitions.
 */
#include "content/installed_exercises.h"

#include "content/catalogue.h"

TCwiczeniaInstalacji WczytajCwiczeniaInstalacji(const QString &folderProgramu, DialogPort &dialogi)
{
    // The catalogue functions expect folder arguments that end with "/".
    const QString folder = folderProgramu.endsWith(u'/') ? folderProgramu : folderProgramu + u'/';
    const QString edycja = folder + QStringLiteral("EXERCISES/mi/");
    TCwiczeniaInstalacji wynik;
    wynik.cwiczenia = UtworzCwiczenia(UtworzNumeryCwiczen());
    WczytajIdCwiczen(edycja, wynik.cwiczenia);
    WczytajNazwyCwiczen(folder + QStringLiteral("LANG/pl/mi/"), 0, wynik.cwiczenia);
    WczytajDefinicjeCwiczen(edycja, QStringLiteral("0"), wynik.cwiczenia, dialogi, QString());
    WczytajListySlow(folder + QStringLiteral("EXERCISES/"), QString(), dialogi, wynik.listySlow);
    return wynik;
}
