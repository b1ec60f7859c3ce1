/*
 * Finds and reads the class for the teacher's tools. It uses a throwaway StanAplikacji, so the
 * folders come from the same routines as at start-up without a running session. ustalZrodloKlasy
 * comes first: its folders and jestInstalacja tell wczytajKlaseZInstalacji where to read.
 */
#include "teacher/class_source.h"

#include "content/catalogue.h"
#include "content/code_tables.h"
#include "session/app_state.h"
#include "session/folders.h"

#include <QDateTime>
#include <QFileInfo>

ZrodloKlasy ustalZrodloKlasy(const QStringList &argumenty, const QString &folderPlikuProgramu)
{
    StanAplikacji stan;
    stan.folderProgramu = ustalFolderProgramu(argumenty, folderPlikuProgramu);
    ustawFolderyInstalacji(stan);
    ZrodloKlasy zrodlo;
    zrodlo.folderProgramu = stan.folderProgramu;
    zrodlo.folderProfili = ustawFolderProfili(folderBazyDanych(), kodEdycji(stan.nrEdycji));
    // The installation counts as present only when the edition's exercise folder exists as a
    // directory.
    zrodlo.jestInstalacja = QFileInfo(folderCwiczenEdycji(stan)).isDir();
    return zrodlo;
}

Klasa wczytajKlaseZInstalacji(const ZrodloKlasy &zrodlo)
{
    StanAplikacji stan;
    stan.folderProgramu = zrodlo.folderProgramu;
    ustawFolderyInstalacji(stan);
    // The catalogue is built from every exercise number. Ids and names are then filled in from the
    // installation's files, and the profile folder comes from zrodlo rather than being worked out
    // again.
    std::vector<TCwiczenie> katalog = UtworzCwiczenia(UtworzNumeryCwiczen());
    WczytajIdCwiczen(folderCwiczenEdycji(stan), katalog);
    WczytajNazwyCwiczen(folderJezykaEdycji(stan), stan.nrEdycji, katalog);
    TGracze gracze;
    WczytajProfile(zrodlo.folderProfili, gracze);
    return wczytajKlase(zrodlo.folderProfili, gracze, katalog, QDateTime::currentSecsSinceEpoch());
}
