/*
 * Hands one movie command to the PortPolecen that carries out its effects. The argument is split
 * at ';' and only its first field is used. "TIME" ticks pass through the ZegarCwiczenia, which
 * gives a display or refuses one.
 */
#include "session/movie_commands.h"

#include "platform/text_helpers.h"

#include <QStringList>

void obsluzPolecenie(const QString &polecenie, const QString &argumenty, ZegarCwiczenia &zegar, int rodzajZegara,
                     PortPolecen &port)
{
    QStringList pola;
    Podziel(argumenty, u';', pola);
    // A missing field reads as empty, which matches no branch, so a bare "FINISH" does nothing.
    const QString pole = pola.value(0);

    if (polecenie == u"TEST") {
        port.sladTestowy(pole);
    } else if (polecenie == u"FINISH") {
        if (pole == u"WIN")
            port.ZaliczWygrana();
        else if (pole == u"LOST")
            port.ZaliczPrzegrana();
        else if (pole == u"NEUTRAL")
            port.ZaliczNeutralny();
    } else if (polecenie == u"NEXT") {
        if (pole == u"ACTIVATE")
            port.ustawDalej(true);
        else if (pole == u"DEACTIVATE")
            port.ustawDalej(false);
    } else if (polecenie == u"TIME") {
        if (pole == u"END") {
            port.pokazZegar(zegar.koniec());
        } else if (const std::optional<WidokZegara> widok = zegar.tik(pole, rodzajZegara)) {
            port.pokazZegar(*widok);
        }
    }
}
