/*
 * Holds one row per desk control, giving a visibility code and an enabling code for each of the
 * six desk screens, and turns a row into a control state. StanKontrolki reads the character at the
 * current screen's index in both strings. Some codes depend on the conditions passed in: the
 * level, the edition or whether a game is running. The table has static storage, so the span
 * TabelaEkranow returns stays valid for the whole program.
 */
#include "desk_screens.h"

#include "exercise_record.h"

#include <array>

namespace {

using K = TKontrolkaBiurka;

// Screens:                 0 1 2 3 4 5
constexpr std::array kTabela = {
    TWierszEkranow{K::pLogo, u"VVVVVV", u"------"},
    TWierszEkranow{K::bInfo, u"VVVVVV", u"------"},
    TWierszEkranow{K::bUstawienia, u"VVVVVV", u"DEEGEE"},
    TWierszEkranow{K::lbListaGraczy, u"HVHHHH", u"------"},
    TWierszEkranow{K::fbUsersUp, u"HVHHHH", u"------"},
    TWierszEkranow{K::fbUsersDown, u"HVHHHH", u"------"},
    TWierszEkranow{K::bDodaj, u"HVHHHH", u"------"},
    TWierszEkranow{K::bUsun, u"HVHHHH", u"------"},
    TWierszEkranow{K::bDodajEx, u"HVHHHH", u"------"},
    TWierszEkranow{K::bUsunEx, u"HVHHHH", u"------"},
    TWierszEkranow{K::lbListaGier, u"HHVHHH", u"------"},
    TWierszEkranow{K::bLatwy, u"HHVHHH", u"------"},
    TWierszEkranow{K::bSredni, u"HHVHHH", u"------"},
    TWierszEkranow{K::bTrudny, u"HHVHHH", u"------"},
    TWierszEkranow{K::bUzytkownika, u"HHVHHH", u"------"},
    TWierszEkranow{K::bNauka, u"HHVHHH", u"------"},
    TWierszEkranow{K::bOczkotxtwybrany, u"HHVHHH", u"------"},
    TWierszEkranow{K::bOczkotxtniewybrany, u"HHVHHH", u"------"},
    TWierszEkranow{K::bOczkoimgwybrany, u"HHVHHH", u"------"},
    TWierszEkranow{K::bOczkoimgniewybrany, u"HHVHHH", u"------"},
    TWierszEkranow{K::bWizytowka, u"HVVHHH", u"------"},
    TWierszEkranow{K::bPrezentacja, u"VVVHHH", u"------"},
    TWierszEkranow{K::bMyszka, u"VVVHHH", u"------"},
    TWierszEkranow{K::bKd1, u"VVVHHH", u"------"},
    TWierszEkranow{K::bPokazZrodla, u"ZZZZZZ", u"------"},
    TWierszEkranow{K::panDolny, u"HHHVVV", u"------"},
    TWierszEkranow{K::panPobierzOpcje, u"HHHHVV", u"------"},
    TWierszEkranow{K::panZegar, u"HHHVHH", u"------"},
    TWierszEkranow{K::imgTermometr, u"HHHVHH", u"------"},
    TWierszEkranow{K::imgPuchar, u"HHHNHH", u"------"},
    TWierszEkranow{K::panBateriaBad, u"HHHNHH", u"------"},
    TWierszEkranow{K::panBateriaGood, u"HHHNHH", u"------"},
    TWierszEkranow{K::panBateriaBadPuchar, u"HHHNHH", u"------"},
    TWierszEkranow{K::panBateriaGoodPuchar, u"HHHNHH", u"------"},
    TWierszEkranow{K::bStart, u"VHVHHH", u"------"},
    TWierszEkranow{K::bDalej, u"HVHVVV", u"-E-EEE"},
    TWierszEkranow{K::bPauza, u"HHHVHH", u"------"},
    TWierszEkranow{K::bZmienUser, u"------", u"DDEDDD"},
    TWierszEkranow{K::bWybierzCw, u"------", u"DDDEDD"},
    TWierszEkranow{K::bOpcje, u"------", u"DDEEDD"},
    TWierszEkranow{K::sfWiadomosc, u"VHHHHH", u"------"},
    TWierszEkranow{K::sbNotatnik, u"H-HHHH", u"------"},
    TWierszEkranow{K::bStatyLatwy, u"H-H---", u"------"},
    TWierszEkranow{K::bStatySredni, u"H-H---", u"------"},
    TWierszEkranow{K::bStatyTrudny, u"H-H---", u"------"},
    TWierszEkranow{K::bStatyUzytkownika, u"H-H---", u"------"},
    TWierszEkranow{K::bStatyNauka, u"H-H---", u"------"},
};

// Only the edition with index 2 has the sources window.
constexpr int kEdycjaZeZrodlami = 2;

} // namespace

// Callers walk this span to set every control for the screen in TWarunkiBiurka.
std::span<const TWierszEkranow> TabelaEkranow()
{
    return kTabela;
}

// With a screen number outside 0..kLiczbaEkranow-1, the state is returned as it was default-built,
// and the row is not read.
TStanKontrolki StanKontrolki(const TWierszEkranow &wiersz, const TWarunkiBiurka &warunki)
{
    TStanKontrolki stan;
    if (warunki.ekran < 0 || warunki.ekran >= kLiczbaEkranow)
        return stan;
    // Visibility codes: V shows the control and H hides it. N shows it only at the learning level,
    // and Z only in edition 2. For example, imgPuchar "HHHNHH" on screen 3 is shown only when the
    // level is kPoziomNauki.
    switch (wiersz.widocznosc[warunki.ekran].unicode()) {
    case u'V':
        stan.widoczna = true;
        break;
    case u'H':
        stan.widoczna = false;
        break;
    case u'N':
        stan.widoczna = warunki.poziom == kPoziomNauki;
        break;
    case u'Z':
        stan.widoczna = warunki.nrEdycji == kEdycjaZeZrodlami;
        break;
    // Any other character, such as '-', leaves visibility at its default. bDalej "HVHVVV" is
    // hidden on screen 0 and shown on screen 1.
    default:
        break;
    }
    // Enabling codes: E enables and D disables. G enables only when no game is running, so
    // bUstawienia "DEEGEE" on screen 3 is greyed during a run.
    switch (wiersz.wlaczenie[warunki.ekran].unicode()) {
    case u'E':
        stan.wlaczona = true;
        break;
    case u'D':
        stan.wlaczona = false;
        break;
    case u'G':
        stan.wlaczona = !warunki.czyGraTrwa;
        break;
    // '-' leaves enabling at its default, as with bDalej on screens 0 and 2.
    default:
        break;
    }
    return stan;
}
