/*
 * Holds the desk screen table as constant data, one row per control with a six-letter visibility
 * string and a six-letter enabled string, and turns one row into the state it asks for on a given
 * screen. tabelaEkranow hands out the whole table so the caller can walk every row in order, and
 * stanKontrolki reads the letter at index `warunki.ekran` in each string, resolving the
 * conditional letters N, Z and G from WarunkiBiurka. A "-" leaves that side's optional empty, so
 * the caller keeps the control's current state there.
 */
#include "session/desk_screens.h"

#include "content/exercise_record.h"

#include <array>

namespace {

using K = KontrolkaBiurka;

// Screens:                 0 1 2 3 4 5
constexpr std::array kTabela = {
    WierszEkranow{K::pLogo, u"VVVVVV", u"------"},
    WierszEkranow{K::bInfo, u"VVVVVV", u"------"},
    WierszEkranow{K::bUstawienia, u"VVVVVV", u"DEEGEE"},
    WierszEkranow{K::lbListaGraczy, u"HVHHHH", u"------"},
    WierszEkranow{K::fbUsersUp, u"HVHHHH", u"------"},
    WierszEkranow{K::fbUsersDown, u"HVHHHH", u"------"},
    WierszEkranow{K::bDodaj, u"HVHHHH", u"------"},
    WierszEkranow{K::bUsun, u"HVHHHH", u"------"},
    WierszEkranow{K::bDodajEx, u"HVHHHH", u"------"},
    WierszEkranow{K::bUsunEx, u"HVHHHH", u"------"},
    WierszEkranow{K::lbListaGier, u"HHVHHH", u"------"},
    WierszEkranow{K::bLatwy, u"HHVHHH", u"------"},
    WierszEkranow{K::bSredni, u"HHVHHH", u"------"},
    WierszEkranow{K::bTrudny, u"HHVHHH", u"------"},
    WierszEkranow{K::bUzytkownika, u"HHVHHH", u"------"},
    WierszEkranow{K::bNauka, u"HHVHHH", u"------"},
    WierszEkranow{K::bOczkotxtwybrany, u"HHVHHH", u"------"},
    WierszEkranow{K::bOczkotxtniewybrany, u"HHVHHH", u"------"},
    WierszEkranow{K::bOczkoimgwybrany, u"HHVHHH", u"------"},
    WierszEkranow{K::bOczkoimgniewybrany, u"HHVHHH", u"------"},
    WierszEkranow{K::bWizytowka, u"HVVHHH", u"------"},
    WierszEkranow{K::bPrezentacja, u"VVVHHH", u"------"},
    WierszEkranow{K::bMyszka, u"VVVHHH", u"------"},
    WierszEkranow{K::bKd1, u"VVVHHH", u"------"},
    WierszEkranow{K::bPokazZrodla, u"ZZZZZZ", u"------"},
    WierszEkranow{K::panDolny, u"HHHVVV", u"------"},
    WierszEkranow{K::panPobierzOpcje, u"HHHHVV", u"------"},
    WierszEkranow{K::panZegar, u"HHHVHH", u"------"},
    WierszEkranow{K::imgTermometr, u"HHHVHH", u"------"},
    WierszEkranow{K::imgPuchar, u"HHHNHH", u"------"},
    WierszEkranow{K::panBateriaBad, u"HHHNHH", u"------"},
    WierszEkranow{K::panBateriaGood, u"HHHNHH", u"------"},
    WierszEkranow{K::panBateriaBadPuchar, u"HHHNHH", u"------"},
    WierszEkranow{K::panBateriaGoodPuchar, u"HHHNHH", u"------"},
    WierszEkranow{K::bStart, u"VHVHHH", u"------"},
    WierszEkranow{K::bDalej, u"HVHVVV", u"-E-EEE"},
    WierszEkranow{K::bPauza, u"HHHVHH", u"------"},
    WierszEkranow{K::bZmienUser, u"------", u"DDEDDD"},
    WierszEkranow{K::bWybierzCw, u"------", u"DDDEDD"},
    WierszEkranow{K::bOpcje, u"------", u"DDEEDD"},
    WierszEkranow{K::sfWiadomosc, u"VHHHHH", u"------"},
    WierszEkranow{K::sbNotatnik, u"H-HHHH", u"------"},
    WierszEkranow{K::bStatyLatwy, u"H-H---", u"------"},
    WierszEkranow{K::bStatySredni, u"H-H---", u"------"},
    WierszEkranow{K::bStatyTrudny, u"H-H---", u"------"},
    WierszEkranow{K::bStatyUzytkownika, u"H-H---", u"------"},
    WierszEkranow{K::bStatyNauka, u"H-H---", u"------"},
};

// Only the edition with index 2 has the sources window.
constexpr int kEdycjaZeZrodlami = 2;

} // namespace

// The span views the static array, so it stays valid for the whole run and lists the rows in the
// array's order.
std::span<const WierszEkranow> tabelaEkranow()
{
    return kTabela;
}

StanKontrolki stanKontrolki(const WierszEkranow &wiersz, const WarunkiBiurka &warunki)
{
    // Both members start empty, so the early return below changes nothing on either side of the
    // control.
    StanKontrolki stan;
    if (warunki.ekran < 0 || warunki.ekran >= kLiczbaEkranow)
        return stan;
    // Each string is indexed by the screen number; every row in kTabela has exactly six letters.
    // For example, bDalej's "HVHVVV" on screen 1 gives 'V', so the button is shown.
    switch (wiersz.widocznosc[warunki.ekran].unicode()) {
    case u'V':
        stan.widoczna = true;
        break;
    case u'H':
        stan.widoczna = false;
        break;
    case u'N':
        // For example, imgPuchar on screen 3 is shown only when the current exercise's level
        // equals kPoziomNauki.
        stan.widoczna = warunki.poziom == kPoziomNauki;
        break;
    case u'Z':
        // bPokazZrodla carries 'Z' on all six screens, so it is shown only in edition 2, whatever
        // the screen.
        stan.widoczna = warunki.nrEdycji == kEdycjaZeZrodlami;
        break;
    default:
        // '-' and any other letter leave the visibility unset.
        break;
    }
    // For example, bUstawienia's "DEEGEE" gives 'D' on screen 0 (disabled) and 'G' on screen 3.
    switch (wiersz.wlaczenie[warunki.ekran].unicode()) {
    case u'E':
        stan.wlaczona = true;
        break;
    case u'D':
        stan.wlaczona = false;
        break;
    case u'G':
        // 'G' enables the control only while no game is running.
        stan.wlaczona = !warunki.czyGraTrwa;
        break;
    default:
        // '-' and any other letter leave the enabled state unset.
        break;
    }
    return stan;
}
