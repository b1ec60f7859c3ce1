/*
 * Turns the movie's TIME ticks into WidokZegara values. The first valid tick of a run fixes the
 * total time and the thermometer scale, and later ticks are drawn against it. koniec clears the
 * desk and makes the next tick a first one again.
 */
#include "session/clock.h"

#include "platform/text_helpers.h"

#include <cmath>

QString tekstZegara(int sekundy)
{
    const auto dwieCyfry = [](int liczba) { return DopelnijZLewej(QString::number(liczba), u'0', 2); };
    return dwieCyfry(sekundy / 60) + u':' + dwieCyfry(sekundy % 60);
}

std::optional<WidokZegara> ZegarCwiczenia::tik(const QString &pole, int rodzajZegara)
{
    bool liczba = false;
    const int v = pole.toInt(&liczba);
    if (!liczba || v < 0 || (!zegarStart && v == 0) || (zegarStart && v > czasCalkowity))
        return std::nullopt;
    if (!zegarStart) {
        czasCalkowity = v;
        zegarStart = true;
        // For example, a first tick of 60 seconds gives 204 / 60 = 3.4 pixels per second.
        skalaTermometru = double(kWysokoscTermometru) / v;
    }

    WidokZegara widok;
    if (rodzajZegara == kZegarCyfrowy) {
        widok.tarcza = TarczaZegara::pZegar;
        widok.tekstWidoczny = true;
        widok.tekst = tekstZegara(v);
        const double procent = v == 0 ? 0.0 : double(v) / czasCalkowity * 100.0;
        // For example, 20 of 60 seconds left is 33.3 %, not above 35, so the text turns red.
        widok.kolor = kolorBGR(procent > kProgPospiechu ? kKolorZegaraSpokojny : kKolorZegaraPospiech);
    } else {
        widok.tarcza = TarczaZegara::pBezZegar;
        widok.tekstWidoczny = false;
    }
    widok.termometrWidoczny = rodzajZegara == kZegarTermometr;
    if (rodzajZegara == kZegarTermometr) {
        // The cover grows as time runs out: 30 of 60 seconds gives 204 − trunc(30 × 3.4) = 102
        // pixels.
        widok.wysokoscPokrywy = kWysokoscTermometru - int(std::trunc(v * skalaTermometru));
    }
    return widok;
}

WidokZegara ZegarCwiczenia::koniec()
{
    zegarStart = false;
    WidokZegara widok;
    widok.tarcza = TarczaZegara::pBezZegar;
    widok.tekst = QString();
    widok.termometrWidoczny = false;
    return widok;
}
