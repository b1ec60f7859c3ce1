#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

// The interface texts of one language: the assistant's exclamations and one
// text per key of panel.ini. Each member bears the name of its key; a text
// whose key is missing stays empty, only the exclamations have defaults.
struct TTekstyPanelu
{
    // win01 … win34, lost01 … lost20, neut01 … neut20 of okrzyki.ini.
    QStringList okrzykiWygrana = QStringList(34);
    QStringList okrzykiPrzegrana = QStringList(20);
    QStringList okrzykiNeutralne = QStringList(20);

    // Section Rozne.
    QStringList NAZWY_POZIOMOW_ = QStringList(5);   // levels 0 easy … 4 learning
    QStringList APLICATION_TITLE_ = QStringList(3); // one per edition row
    QString POWODZENIA;
    QString TRYB_UPROSZCZONY;
    QString TRYB_STANDARDOWY;
    QString NIE_STOSUJ_DRAPERII;
    QString DRAPERIA_MONO;
    QString DRAPERIA_PRODUCENTA;
    QString DRAPERIA_VELTON;
    QString AKTUALIZACJA_SPRAWDZAJ;
    QString AKTUALIZACJA_NIE_SPRAWDZAJ;
    QString EFEKTY;
    QString TAK;
    QString NIE;
    QString PELNY;
    QString KOMUNIKAT_SLOWNY;
    QString TEKST_POWITANIE_NOWY; // HTML; "@@@" = welcome picture, "###" = player's name
    QString TEKST_POWITALNY;      // HTML; "@@@" = welcome picture
    QString STOSUJ_WSPOLNY_POZIOM;
    QString DOWOLNY;
    QString ZEGAR_CYFROWY;
    QString ZEGAR_GRAFICZNY;
    QString ZEGAR_BEZ;
    QString CZASY_NIESKONCZONE;
    QString GLOSNOSC;
    QString WYBIERZ_ASYSTENTA;
    QString KURSOR_STANDARDOWY;
    QString KURSOR_DREWNIANY;
    QString KURSOR_SREBRNY;
    QString KURSOR_KREDOWY;
    QString ZMIEN_KURSOR_NA;
    QString STATY_CWICZENIE;
    QString STATY_POZIOM;
    QString STATY_PROBY;
    QString STATY_SUKCESY;
    QString STATY_PROCENT;
    QString STATY_OGOLEM;

    // Section Komunikaty.
    QString BLAD_TA_SAMA_NAZWA_PROFILU;
    QString AWANS;
    QString SPADEK;
    QString WYJSCIE_Z_PROGRAMU;
    QString WYJSCIE_Z_CWICZENIA;
    QString ZMIANY_W_OPCJACH;
    QString USUN_PROFIL_1;
    QString USUN_PROFIL_2;
    QString USUN_PROFIL_3;
    QString AKTUALIZACJA_0;
    QString _10_POZIOM_YEACH; // key 10_POZIOM_YEACH: a name cannot start with a digit
    QString WCZYTYWANIE_TEKSTOW;
    QString WCZYTYWANIE_CWICZEN;
};

// One single text: where it stands in its file and which member holds it.
struct TKluczTekstu
{
    QStringView sekcja;
    QStringView klucz;
    QString TTekstyPanelu::*tekst;
};

// A numbered group of texts: key = prefix + position + 1 for the
// exclamations (two digits), prefix + position for the panel lists (one
// digit); the list's size in TTekstyPanelu says how many keys there are.
struct TGrupaTekstow
{
    QStringView sekcja;
    QStringView przedrostek;
    int pierwszyNumer;
    int cyfry;
    QStringView domyslny;
    QStringList TTekstyPanelu::*lista;
};

// The key of the text at a position (from 0) of a group's list.
QString KluczWGrupie(const TGrupaTekstow &grupa, qsizetype pozycja);

std::span<const TGrupaTekstow> GrupyOkrzykow();
std::span<const TGrupaTekstow> GrupyTekstowPanelu();
std::span<const TKluczTekstu> KluczeTekstowPanelu();

// Reads folderJezykow + kodJezyka + "/okrzyki.ini" and "/panel.ini" beside
// it, each on its own; texts not read are empty, except the few the program
// needs to be used and closed (UzupelnijNiezbedneTeksty). folderJezykow ends
// with "/". True when both files existed.
bool WczytajTekstyPanelu(const QString &folderJezykow, const QString &kodJezyka, TTekstyPanelu &teksty);

// Gives the texts without which the program cannot be used or closed (the
// exit and delete questions, Tak/Nie, the level and mode names, the title)
// a plain Polish wording when the installation left them empty.
void UzupelnijNiezbedneTeksty(TTekstyPanelu &teksty);
