/*
 * Turns the exercise's countdown field into what the clock shows. TZegarCwiczenia keeps the first
 * valid value as the total time and derives the thermometer scale from it; every later Tik is
 * measured against that total. Koniec hides the clock and clears the started flag, so the next Tik
 * begins a new countdown.
 */
#include "clock.h"

#include "text_helpers.h"

#include <cmath>

// Colours are stored as 0x00BBGGRR, so 0x0000FF gives red.
QColor kolorBGR(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QString tekstZegara(int sekundy)
{
    const auto dwieCyfry = [](int liczba) { return DopelnijZLewej(QString::number(liczba), u'0', 2); };
    // 125 gives "02:05". Minutes are not capped, so 6000 gives "100:00".
    return dwieCyfry(sekundy / 60) + u':' + dwieCyfry(sekundy % 60);
}

std::optional<TWidokZegara> TZegarCwiczenia::Tik(const QString &pole, int rodzajZegara)
{
    bool liczba = false;
    const int v = pole.toInt(&liczba);
    // This rejects anything that is not a number, any negative value, a first value of 0, and any
    // value above the total. None of these changes the state.
    if (!liczba || v < 0 || (!zegarStart && v == 0) || (zegarStart && v > czasCalkowity))
        return std::nullopt;
    if (!zegarStart) {
        czasCalkowity = v;
        zegarStart = true;
        // The scale is pixels per second: a height of 100 with a first value of 50 gives 2.0.
        skalaTermometru = double(kWysokoscTermometru) / v;
    }

    TWidokZegara widok;
    if (rodzajZegara == kZegarCyfrowy) {
        widok.tarcza = TTarczaZegara::pZegar;
        widok.tekstWidoczny = true;
        widok.tekst = tekstZegara(v);
        // This is the share of the total time that is left; above kProgPospiechu the calm colour
        // is used.
        const double procent = v == 0 ? 0.0 : double(v) / czasCalkowity * 100.0;
        widok.kolor = kolorBGR(procent > kProgPospiechu ? kKolorZegaraSpokojny : kKolorZegaraPospiech);
    } else {
        widok.tarcza = TTarczaZegara::pBezZegar;
        widok.tekstWidoczny = false;
    }
    widok.termometrWidoczny = rodzajZegara == kZegarTermometr;
    if (rodzajZegara == kZegarTermometr) {
        // The cover grows as time runs out. With height 100 and scale 2.0, v = 25 gives 100 - 50 =
        // 50.
        widok.wysokoscPokrywy = kWysokoscTermometru - int(std::trunc(v * skalaTermometru));
    }
    return widok;
}

TWidokZegara TZegarCwiczenia::Koniec()
{
    zegarStart = false;
    TWidokZegara widok;
    widok.tarcza = TTarczaZegara::pBezZegar;
    widok.tekst = QString();
    widok.termometrWidoczny = false;
    return widok;
}
