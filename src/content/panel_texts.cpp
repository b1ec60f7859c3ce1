/*
 * Reads one language's panel texts from its okrzyki.ini and panel.ini into TTekstyPanelu, driven
 * by constant tables of member pointers. Group rows fill lists from numbered keys, and key rows
 * fill one text each. WczytajTekstyPanelu resets the record, reads the exclamation groups, then
 * the panel groups and keys, and finally puts built-in wording into essential texts that are still
 * empty. The same tables are handed out through the span getters.
 */
#include "content/panel_texts.h"

#include "platform/ini_file.h"

#include <QFileInfo>

#include <iterator>

namespace {

using T = TTekstyPanelu;

// Each entry of the row's list is read from the row's section under a numbered key built by
// KluczWGrupie, and the row's text is passed to readString as the default.
constexpr TGrupaTekstow kGrupyOkrzykow[] = {
    {u"Wygrana", u"win", 1, 2, u"Super!", &T::okrzykiWygrana},
    {u"Przegrana", u"lost", 1, 2, u"Źle!", &T::okrzykiPrzegrana},
    {u"Neutralne", u"neut", 1, 2, u"Fajnie!", &T::okrzykiNeutralne},
};

// These rows pass an empty default; the level names and the title get built-in wording from
// kTekstyZastepcze instead.
constexpr TGrupaTekstow kGrupyTekstowPanelu[] = {
    {u"Rozne", u"NAZWY_POZIOMOW_", 0, 1, u"", &T::NAZWY_POZIOMOW_},
    {u"Rozne", u"APLICATION_TITLE_", 0, 1, u"", &T::APLICATION_TITLE_},
};

// Each row fills one QString member from its section and key, with an empty default. The key
// "10_POZIOM_YEACH" maps to _10_POZIOM_YEACH because a C++ name cannot start with a digit.
constexpr TKluczTekstu kKluczeTekstowPanelu[] = {
    {u"Rozne", u"POWODZENIA", &T::POWODZENIA},
    {u"Rozne", u"TRYB_UPROSZCZONY", &T::TRYB_UPROSZCZONY},
    {u"Rozne", u"TRYB_STANDARDOWY", &T::TRYB_STANDARDOWY},
    {u"Rozne", u"NIE_STOSUJ_DRAPERII", &T::NIE_STOSUJ_DRAPERII},
    {u"Rozne", u"DRAPERIA_MONO", &T::DRAPERIA_MONO},
    {u"Rozne", u"DRAPERIA_PRODUCENTA", &T::DRAPERIA_PRODUCENTA},
    {u"Rozne", u"DRAPERIA_VELTON", &T::DRAPERIA_VELTON},
    {u"Rozne", u"AKTUALIZACJA_SPRAWDZAJ", &T::AKTUALIZACJA_SPRAWDZAJ},
    {u"Rozne", u"AKTUALIZACJA_NIE_SPRAWDZAJ", &T::AKTUALIZACJA_NIE_SPRAWDZAJ},
    {u"Rozne", u"EFEKTY", &T::EFEKTY},
    {u"Rozne", u"TAK", &T::TAK},
    {u"Rozne", u"NIE", &T::NIE},
    {u"Rozne", u"PELNY", &T::PELNY},
    {u"Rozne", u"KOMUNIKAT_SLOWNY", &T::KOMUNIKAT_SLOWNY},
    {u"Rozne", u"TEKST_POWITANIE_NOWY", &T::TEKST_POWITANIE_NOWY},
    {u"Rozne", u"TEKST_POWITALNY", &T::TEKST_POWITALNY},
    {u"Rozne", u"STOSUJ_WSPOLNY_POZIOM", &T::STOSUJ_WSPOLNY_POZIOM},
    {u"Rozne", u"DOWOLNY", &T::DOWOLNY},
    {u"Rozne", u"ZEGAR_CYFROWY", &T::ZEGAR_CYFROWY},
    {u"Rozne", u"ZEGAR_GRAFICZNY", &T::ZEGAR_GRAFICZNY},
    {u"Rozne", u"ZEGAR_BEZ", &T::ZEGAR_BEZ},
    {u"Rozne", u"CZASY_NIESKONCZONE", &T::CZASY_NIESKONCZONE},
    {u"Rozne", u"GLOSNOSC", &T::GLOSNOSC},
    {u"Rozne", u"WYBIERZ_ASYSTENTA", &T::WYBIERZ_ASYSTENTA},
    {u"Rozne", u"KURSOR_STANDARDOWY", &T::KURSOR_STANDARDOWY},
    {u"Rozne", u"KURSOR_DREWNIANY", &T::KURSOR_DREWNIANY},
    {u"Rozne", u"KURSOR_SREBRNY", &T::KURSOR_SREBRNY},
    {u"Rozne", u"KURSOR_KREDOWY", &T::KURSOR_KREDOWY},
    {u"Rozne", u"ZMIEN_KURSOR_NA", &T::ZMIEN_KURSOR_NA},
    {u"Rozne", u"STATY_CWICZENIE", &T::STATY_CWICZENIE},
    {u"Rozne", u"STATY_POZIOM", &T::STATY_POZIOM},
    {u"Rozne", u"STATY_PROBY", &T::STATY_PROBY},
    {u"Rozne", u"STATY_SUKCESY", &T::STATY_SUKCESY},
    {u"Rozne", u"STATY_PROCENT", &T::STATY_PROCENT},
    {u"Rozne", u"STATY_OGOLEM", &T::STATY_OGOLEM},
    {u"Komunikaty", u"BLAD_TA_SAMA_NAZWA_PROFILU", &T::BLAD_TA_SAMA_NAZWA_PROFILU},
    {u"Komunikaty", u"AWANS", &T::AWANS},
    {u"Komunikaty", u"SPADEK", &T::SPADEK},
    {u"Komunikaty", u"WYJSCIE_Z_PROGRAMU", &T::WYJSCIE_Z_PROGRAMU},
    {u"Komunikaty", u"WYJSCIE_Z_CWICZENIA", &T::WYJSCIE_Z_CWICZENIA},
    {u"Komunikaty", u"ZMIANY_W_OPCJACH", &T::ZMIANY_W_OPCJACH},
    {u"Komunikaty", u"USUN_PROFIL_1", &T::USUN_PROFIL_1},
    {u"Komunikaty", u"USUN_PROFIL_2", &T::USUN_PROFIL_2},
    {u"Komunikaty", u"USUN_PROFIL_3", &T::USUN_PROFIL_3},
    {u"Komunikaty", u"AKTUALIZACJA_0", &T::AKTUALIZACJA_0},
    {u"Komunikaty", u"10_POZIOM_YEACH", &T::_10_POZIOM_YEACH},
    {u"Komunikaty", u"WCZYTYWANIE_TEKSTOW", &T::WCZYTYWANIE_TEKSTOW},
    {u"Komunikaty", u"WCZYTYWANIE_CWICZEN", &T::WCZYTYWANIE_CWICZEN},
};

// The texts without which the program cannot be used or even closed (a
// question with no words over Tak and Nie): a damaged installation still
// gets these.
struct TTekstZastepczy
{
    // Every row below sets exactly one of tekst and lista; pozycja indexes lista and is 0 in the
    // tekst rows.
    QString TTekstyPanelu::*tekst;
    QStringList TTekstyPanelu::*lista;
    qsizetype pozycja;
    QStringView wartosc;
};

// The list rows index directly, so NAZWY_POZIOMOW_ must hold at least five entries and
// APLICATION_TITLE_ at least one.
constexpr TTekstZastepczy kTekstyZastepcze[] = {
    {&T::WYJSCIE_Z_PROGRAMU, nullptr, 0, u"Czy zakończyć program?"},
    {&T::WYJSCIE_Z_CWICZENIA, nullptr, 0, u"Czy przerwać ćwiczenie?"},
    {&T::ZMIANY_W_OPCJACH, nullptr, 0, u"Ustawienia zostały zmienione. Czy je zapisać?"},
    {&T::TAK, nullptr, 0, u"Tak"},
    {&T::NIE, nullptr, 0, u"Nie"},
    {&T::USUN_PROFIL_1, nullptr, 0, u"Czy usunąć gracza"},
    {&T::USUN_PROFIL_2, nullptr, 0, u"Usuwasz gracza"},
    {&T::USUN_PROFIL_3, nullptr, 0, u"Jego wyniki znikną na zawsze. Czy na pewno?"},
    {&T::BLAD_TA_SAMA_NAZWA_PROFILU, nullptr, 0, u"Jest już gracz o tym imieniu"},
    {&T::TRYB_STANDARDOWY, nullptr, 0, u"Standardowy"},
    {&T::TRYB_UPROSZCZONY, nullptr, 0, u"Uproszczony"},
    {nullptr, &T::NAZWY_POZIOMOW_, 0, u"Łatwy"},
    {nullptr, &T::NAZWY_POZIOMOW_, 1, u"Średni"},
    {nullptr, &T::NAZWY_POZIOMOW_, 2, u"Trudny"},
    {nullptr, &T::NAZWY_POZIOMOW_, 3, u"Użytkownika"},
    {nullptr, &T::NAZWY_POZIOMOW_, 4, u"Nauka"},
    {nullptr, &T::APLICATION_TITLE_, 0, u"Kordela - Miralo 2"},
};

// A text added to TTekstyPanelu without a row here would never be read.
static_assert(sizeof(TTekstyPanelu)
              == sizeof(QStringList) * (std::size(kGrupyOkrzykow) + std::size(kGrupyTekstowPanelu))
                  + sizeof(QString) * std::size(kKluczeTekstowPanelu));

// Reads as many numbered keys as each list already has entries, so a list's length must be set
// before reading; an empty list reads nothing.
void WczytajGrupy(const IniFile &ini, std::span<const TGrupaTekstow> grupy, TTekstyPanelu &teksty)
{
    for (const TGrupaTekstow &grupa : grupy) {
        QStringList &lista = teksty.*grupa.lista;
        for (qsizetype i = 0; i < lista.size(); ++i) {
            lista[i] = ini.readString(grupa.sekcja.toString(), KluczWGrupie(grupa, i), grupa.domyslny.toString());
        }
    }
}

} // namespace

QString KluczWGrupie(const TGrupaTekstow &grupa, qsizetype pozycja)
{
    // With pierwszyNumer 1 and cyfry 2, position 0 gives the prefix + "01" and position 9 gives
    // the prefix + "10". rightJustified pads but never cuts, so 100 stays "100".
    const QString numer = QString::number(pozycja + grupa.pierwszyNumer).rightJustified(grupa.cyfry, u'0');
    return grupa.przedrostek.toString() + numer;
}

// The spans view static arrays, so they stay valid for the whole run.
std::span<const TGrupaTekstow> GrupyOkrzykow()
{
    return kGrupyOkrzykow;
}

std::span<const TGrupaTekstow> GrupyTekstowPanelu()
{
    return kGrupyTekstowPanelu;
}

std::span<const TKluczTekstu> KluczeTekstowPanelu()
{
    return kKluczeTekstowPanelu;
}

bool WczytajTekstyPanelu(const QString &folderJezykow, const QString &kodJezyka, TTekstyPanelu &teksty)
{
    // The reset restores the lists' initial lengths, which decide how many keys are read, and
    // clears the texts of any previous call.
    teksty = TTekstyPanelu{};
    const QString folder = folderJezykow + kodJezyka;

    // Each file is read on its own: a missing exclamations file must not
    // leave every message of the program empty as well.
    const QString plikOkrzykow = folder + QStringLiteral("/okrzyki.ini");
    // Existence is only noted for the return value; the file is read either way.
    const bool saOkrzyki = QFileInfo::exists(plikOkrzykow);
    WczytajGrupy(IniFile(plikOkrzykow), kGrupyOkrzykow, teksty);

    const QString plikPanelu = folder + QStringLiteral("/panel.ini");
    const bool jestPanel = QFileInfo::exists(plikPanelu);
    const IniFile panel(plikPanelu);
    WczytajGrupy(panel, kGrupyTekstowPanelu, teksty);
    for (const TKluczTekstu &klucz : kKluczeTekstowPanelu)
        teksty.*klucz.tekst = panel.readString(klucz.sekcja.toString(), klucz.klucz.toString(), QString());
    // Runs after both files are read, so the built-in wording replaces only texts that are still
    // empty.
    UzupelnijNiezbedneTeksty(teksty);
    // False when either file is missing, but the record is filled in every case.
    return saOkrzyki && jestPanel;
}

void UzupelnijNiezbedneTeksty(TTekstyPanelu &teksty)
{
    for (const TTekstZastepczy &zastepczy : kTekstyZastepcze) {
        // A list row picks the entry at pozycja, and a text row takes the member itself; only
        // empty texts are replaced, so wording read from the files always wins.
        QString &tekst = zastepczy.lista ? (teksty.*zastepczy.lista)[zastepczy.pozycja] : teksty.*zastepczy.tekst;
        if (tekst.isEmpty())
            tekst = zastepczy.wartosc.toString();
    }
}
