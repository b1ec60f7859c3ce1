/*
 * Routes one movie command to the port by its name and the first field of its argument. A TIME
 * tick goes through the exercise clock, which decides whether the display changes.
 */
#include "movie_commands.h"

#include "text_helpers.h"

#include <QStringList>

void ObsluzPolecenie(const QString &polecenie, const QString &argumenty, TZegarCwiczenia &zegar, int rodzajZegara,
                     TPortPolecen &port)
{
    QStringList pola;
    Podziel(argumenty, u';', pola);
    // With no fields, value(0) gives an empty string, which matches no case below.
    const QString pole = pola.value(0);

    if (polecenie == u"TEST") {
        port.SladTestowy(pole);
    } else if (polecenie == u"FINISH") {
        if (pole == u"WIN")
            port.ZaliczWygrana();
        else if (pole == u"LOST")
            port.ZaliczPrzegrana();
        else if (pole == u"NEUTRAL")
            port.ZaliczNeutralny();
    } else if (polecenie == u"NEXT") {
        if (pole == u"ACTIVATE")
            port.UstawDalej(true);
        else if (pole == u"DEACTIVATE")
            port.UstawDalej(false);
    } else if (polecenie == u"TIME") {
        if (pole == u"END") {
            // END always shows the clock's final view, whatever the clock kind.
            port.PokazZegar(zegar.Koniec());
        } else if (const std::optional<TWidokZegara> widok = zegar.Tik(pole, rodzajZegara)) {
            port.PokazZegar(*widok);
        }
    }
}
