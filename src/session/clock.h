#pragma once

#include "session/bgr_colour.h"

#include <QColor>
#include <QString>

#include <optional>

// The exercise clock: the movie's "TIME" ticks turned into what the desk
// shows. Pure logic; the desk applies a WidokZegara to its clock label,
// clock face and thermometer pictures.

// The clock kinds of the system option `Zegar`.
enum RodzajZegara : int
{
    kZegarCyfrowy = 0,
    kZegarTermometr = 1,
    kBezZegara = 2,
};

// The clock face pictures of the skin store.
enum class TarczaZegara
{
    pZegar,    // face with the digital clock
    pBezZegar, // empty face
};

inline constexpr int kWysokoscTermometru = 204;
// The clock text's colours, as 0x00BBGGRR: dark blue while more than 35 % of
// the time is left, then pure red.
inline constexpr int kKolorZegaraSpokojny = 0xBF1928;
inline constexpr int kKolorZegaraPospiech = 0x0000FF;
inline constexpr double kProgPospiechu = 35.0;

// What one clock command changes on the desk. A member left empty leaves
// its control as it is.
struct WidokZegara
{
    TarczaZegara tarcza = TarczaZegara::pBezZegar; // imgZegar
    std::optional<bool> tekstWidoczny;               // lblZegar shown or hidden
    std::optional<QString> tekst;                    // lblZegar's text
    std::optional<QColor> kolor;                     // lblZegar's text colour
    std::optional<bool> termometrWidoczny;           // imgTermometrPod and imgTermometrNad
    std::optional<int> wysokoscPokrywy;              // imgTermometrNad's height, top edge kept

    friend bool operator==(const WidokZegara &, const WidokZegara &) = default;
};

// "m:ss" with both parts padded to two digits: 125 → "02:05", 7200 → "120:00".
QString tekstZegara(int sekundy);

// The state of the clock of one run. The first tick of a run is its 100 %.
class ZegarCwiczenia
{
public:
    // A new run: the next tick is the first.
    void zeruj() { zegarStart = false; }

    // One "TIME" tick with the movie's field. Empty when the tick is ignored,
    // so that a faulty movie cannot break the display: a field that is not a
    // whole number, a tick below 0, a first tick of 0 (it would divide by
    // zero), and a later tick larger than the first (the cover would get a
    // negative height).
    std::optional<WidokZegara> tik(const QString &pole, int rodzajZegara);

    // "TIME" "END": the clock stops and the desk clears it.
    WidokZegara koniec();

    int czasCalkowity = 0;        // seconds of the first tick
    double skalaTermometru = 0.0; // pixels per second
    bool zegarStart = false;
};
