#pragma once

#include <QStringView>

#include <optional>
#include <span>

// Which of the desk's controls are visible and enabled on each desk screen
// (`ekranBiurka`): the table OdswiezBiurko applies first, written as data,
// and the few conditions the table leaves to the situation.

enum EkranBiurka : int
{
    kEkranPowitanie = 0,
    kEkranGracze = 1,
    kEkranCwiczenia = 2,
    kEkranGra = 3,
    kEkranOpcjeCwiczen = 4, // options panel opened from screen 2
    kEkranOpcjeGry = 5,     // options panel opened from screen 3
};
inline constexpr int kLiczbaEkranow = 6;

enum class KontrolkaBiurka
{
    pLogo,
    bInfo,
    bUstawienia,
    lbListaGraczy,
    fbUsersUp,
    fbUsersDown,
    bDodaj,
    bUsun,
    bDodajEx,
    bUsunEx,
    lbListaGier,
    bLatwy,
    bSredni,
    bTrudny,
    bUzytkownika,
    bNauka,
    bOczkotxtwybrany,
    bOczkotxtniewybrany,
    bOczkoimgwybrany,
    bOczkoimgniewybrany,
    bWizytowka,
    bPrezentacja,
    bMyszka,
    bKd1,
    bPokazZrodla,
    panDolny,
    panPobierzOpcje,
    panZegar,
    imgTermometr,
    imgPuchar,
    panBateriaBad,
    panBateriaGood,
    panBateriaBadPuchar,
    panBateriaGoodPuchar,
    bStart,
    bDalej,
    bPauza,
    bZmienUser,
    bWybierzCw,
    bOpcje,
    sfWiadomosc,
    sbNotatnik,
    bStatyLatwy,
    bStatySredni,
    bStatyTrudny,
    bStatyUzytkownika,
    bStatyNauka,
};

// One row of the table: per screen 0..5 one letter for the visibility and
// one for the enabled state.
//   visibility: V shown, H hidden, - untouched,
//               N shown only on the learning level, Z shown only in edition 2
//   enabled:    E enabled, D disabled, - untouched,
//               G disabled while a game is in progress, else enabled
struct WierszEkranow
{
    KontrolkaBiurka kontrolka;
    QStringView widocznosc;
    QStringView wlaczenie;
};

std::span<const WierszEkranow> tabelaEkranow();

// What the table's conditions depend on.
struct WarunkiBiurka
{
    int ekran = kEkranPowitanie;
    bool czyGraTrwa = false;
    int nrEdycji = 0;
    int poziom = 0; // the current exercise's level
};

// An empty member leaves that side of the control as it is.
struct StanKontrolki
{
    std::optional<bool> widoczna;
    std::optional<bool> wlaczona;

    friend bool operator==(const StanKontrolki &, const StanKontrolki &) = default;
};

// The state a row asks for in this situation; a screen outside 0..5
// touches nothing.
StanKontrolki stanKontrolki(const WierszEkranow &wiersz, const WarunkiBiurka &warunki);
