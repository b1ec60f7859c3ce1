#pragma once

#include <QString>
#include <QStringList>

struct StanAplikacji;

// The installation that came with the program file, ending in "/": the
// program file's own folder when it holds an installation, else the shared
// data folder of a system layout (<prefix>/share/kordela/ for a program in
// <prefix>/bin/) when that holds one, else the program file's folder.
QString folderInstalacjiProgramu(const QString &folderPlikuProgramu);

// Where the program's web library is looked for, in this order: beside the
// program file (the build, a self-contained installation), then
// <prefix>/lib/kordela/ for a program in <prefix>/bin/.
QStringList folderyBibliotekiStron(const QString &folderPlikuProgramu);

// Only a self-contained installation the user may write, with the program
// file in it, updates itself in place; a system one is updated by the
// package manager.
bool aktualizujeSieWMiejscu(const QString &folderPlikuProgramu);

// The installation folder: the first argument when one is given and not
// empty, else the program's own installation; always ending in "/" (a
// caller who leaves the separator off still gets working paths).
QString ustalFolderProgramu(const QStringList &argumenty, const QString &folderPlikuProgramu);

// The fixed paths inside the installation, from state.folderProgramu.
void ustawFolderyInstalacji(StanAplikacji &stan);

// The user's data folder of the program: "<user data>/Kordela 2/".
QString folderBazyDanych();

// Copies the profile data of an older installation (its PROFILES folder)
// into the profile folder when the installation has a profiles.ini and the
// profile folder has none yet. Returns false only when a needed copy failed.
bool przeniesStareProfile(const QString &folderProgramu, const QString &folderBazy, const QString &kodEdycji);

// What the user is told when that copy failed.
QString komunikatNieudanejKopii(const QString &folderProgramu, const QString &folderBazy, const QString &kodEdycji);

// The profile folder "<data>/<edition>/PROFILES/", as a path only.
QString folderProfili(const QString &folderBazy, const QString &kodEdycji);

// The same; creates the data folder and its edition folder (PROFILES
// itself comes with the first save).
QString ustawFolderProfili(const QString &folderBazy, const QString &kodEdycji);

// The edition's own folders: EXERCISES/<edition>/ and LANG/<language>/<edition>/.
QString folderCwiczenEdycji(const StanAplikacji &stan);
QString folderJezykaEdycji(const StanAplikacji &stan);
