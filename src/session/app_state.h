#pragma once

#include "content/audience_codes.h"
#include "content/exercise_record.h"
#include "content/panel_texts.h"
#include "content/word_lists.h"
#include "options/system_options.h"
#include "players/profiles.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The application's data: what the main window owns for the whole run.
// Plain data, so that logic and tests work on a state without any window.
struct StanAplikacji
{
    int nrEdycji = 0;
    int nrJezyka = 0;
    QString wersjaProgramu;

    // Installation and profile folders, each ending in "/".
    QString folderProgramu;
    QString folderCwiczen;
    QString folderJezykow;
    QString folderJezykowWzgledny;
    QString folderProfili;
    QString folderDraperii;
    QString folderPomocy;
    QString folderInfo;
    QString folderZrodel;
    QString folderCwiczenWzgledny;
    QString folderDzwiekow;
    QString folderSkory;

    // How many of the program's dialogs are open; the keyboard shortcuts
    // act only on the open dialogs while any is.
    int otwarteOknaModalne = 0;
    bool oknoModalneOtwarte() const { return otwarteOknaModalne > 0; }

    TOpcjeSystemowe opcje;
    TGracze gracze;
    // The current player's choice of text (0) or picture (1) descriptions.
    int oczko = 0;

    quint8 ekranBiurka = 0;
    // The running exercise is paused; a game is in progress (set at launch,
    // cleared when the movie reports its result).
    bool czyPauza = false;
    bool czyGraTrwa = false;
    // The sound device failed once: the music stays off for the rest of the run.
    bool dzwiekUszkodzony = false;

    // The exercise catalogue: numbers "1".."19" and one record each.
    QStringList numeryCwiczen;
    std::vector<TCwiczenie> cwiczenia;
    int nrCwiczenia = 0;

    // The exercise options panel: the value list as it was when the panel
    // opened or a preset was chosen, and which of the ten preset marks show.
    QString zrzutOpcji;
    std::array<bool, kPodpoziomyNauki> pokazanePresety{};

    TTekstyPanelu teksty;
    KodyOdbiorcow kodyOdbiorcow;
    // The page the update service asked to show this user, empty for none.
    QString linkTarget;
    // A message of the service waits unopened, and its number (0 until an
    // answer names one).
    bool nowaWiadomosc = false;
    int nrWiadomosci = 0;

    // The word lists that word exercises draw their tasks from.
    TListySlow listySlow;
};
