/*
 * Shared fixture for the desk tests: builds a TfrmBiurko over a fresh temporary installation, so
 * each test starts with no players, no stored progress and the fixed exercise list. Tests add
 * players through addPlayer, switch screens with showScreen and read progress back from the
 * profile folder with storedProgress. Pages the desk would open are only collected in openedPages.
 * Members are declared in the order they are needed: the stores, the state, the dialog port and
 * the progress service exist before the desk that holds them, and the desk is destroyed first.
 */
#pragma once

#include "desk/desk_window.h"
#include "fake_dialog_port.h"
#include "players/profiles.h"
#include "session/app_state.h"
#include "session/progress_service.h"
#include "stored_progress.h"
#include "ui/edition_picture_store.h"
#include "ui/skin_picture_store.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A desk on the skin of the built sample installation, over a temporary
// installation and profile folder, with nineteen exercises (exercise n is
// named "Cwiczenie n" and described "Opis#n#"), the level names and the
// texts the desk shows, and a scripted dialog port.
class DeskFixture : public ::testing::Test
{
protected:
    DeskFixture()
        : pictures(edition)
    {
        edition.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/mi/"));
        pictures.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/"));
        // The temporary path has no trailing slash, so one is added; every state folder below is
        // built by appending to it.
        const QString root = installation.path() + u'/';
        QDir(root).mkpath(QStringLiteral("EXERCISES"));
        QDir(root).mkpath(QStringLiteral("PROFILES"));
        // The desk's message movie is copied from the built installation into the temporary
        // EXERCISES folder that state.folderCwiczen points at.
        QFile::copy(QStringLiteral(KORDELA_INSTALL_ROOT "/EXERCISES/wiadomosci.qml"),
                    root + QStringLiteral("EXERCISES/wiadomosci.qml"));
        state.folderProgramu = root;
        state.folderCwiczen = root + QStringLiteral("EXERCISES/");
        state.folderJezykow = root + QStringLiteral("LANG/");
        state.folderJezykowWzgledny = QStringLiteral("./LANG/");
        state.folderProfili = root + QStringLiteral("PROFILES/");
        for (int n = 1; n <= 19; ++n) {
            state.numeryCwiczen.append(QString::number(n));
            TCwiczenie cw;
            cw.numer = n;
            // Ids are two digits with zero padding: exercise 7 gets "07", which is the prefix of
            // progress keys such as "07poziom".
            cw.id = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            cw.nazwa = QStringLiteral("Cwiczenie %1").arg(n);
            cw.opis = QStringLiteral("Opis#%1#").arg(n);
            // Four tries each way, which the learning-level test relies on: 2 wins of 4 fill half
            // the gauge.
            cw.probyUpTN.fill(4);
            cw.probyDownTN.fill(4);
            state.cwiczenia.push_back(cw);
        }
        state.teksty.NAZWY_POZIOMOW_ = {QStringLiteral("Łatwy"), QStringLiteral("Średni"), QStringLiteral("Trudny"),
                                        QStringLiteral("Użytkownika"), QStringLiteral("Nauka")};
        state.teksty.POWODZENIA = QStringLiteral("Powodzenia");
        // "@@@" in the welcome page is replaced by the start picture's path, as the DeskTexts test
        // shows.
        state.teksty.TEKST_POWITALNY = QStringLiteral("<p>Witaj</p><img src=\"@@@\">");
        // "###" is replaced by the new player's name, giving "Witaj, Ola!" for Ola.
        state.teksty.TEKST_POWITANIE_NOWY = QStringLiteral("<p>Witaj, ###!</p>");
        state.teksty.BLAD_TA_SAMA_NAZWA_PROFILU = QStringLiteral("Jest już taki gracz");
        state.teksty.USUN_PROFIL_1 = QStringLiteral("Usunąć gracza");
        state.teksty.USUN_PROFIL_2 = QStringLiteral("Na pewno usunąć");
        state.teksty.USUN_PROFIL_3 = QStringLiteral("Wyniki znikną.");
        desk = std::make_unique<TfrmBiurko>(state, pictures, edition, dialogs, progress, nullptr);
        desk->wypelnijListeGier();
        // Pages are recorded instead of opened, so tests can check which addresses a click
        // produced.
        desk->ustawOtwieranieStron([this](const QUrl &adres) { openedPages.append(adres); });
    }

    // A player with a progress file, made current.
    QString addPlayer(const QString &name, int mode = 0)
    {
        // DodajProfil returns an empty id when it refuses the name; the expectation reports that
        // name.
        const QString id = DodajProfil(state.folderProfili, state.gracze, name, mode).id;
        EXPECT_FALSE(id.isEmpty()) << qPrintable(name);
        // The profiles are read back from disk before WybierzGracza so the new player is in
        // state.gracze when chosen, and the desk's list is refilled afterwards.
        WczytajProfile(state.folderProfili, state.gracze);
        WybierzGracza(state.gracze, name);
        desk->wypelnijListeGraczy();
        return id;
    }

    void showScreen(int screen)
    {
        // The desk draws from state.ekranBiurka, so the screen number is set before OdswiezBiurko
        // redraws.
        state.ekranBiurka = quint8(screen);
        desk->OdswiezBiurko();
    }

    // The global qualifier calls the free function; unqualified, the name would find this member
    // and recurse.
    int storedProgress(const QString &key) const { return ::storedProgress(state, key); }

    bool samePicture(const QPixmap &shown, const QString &name) const
    {
        // A null pixmap never counts as a match.
        return !shown.isNull() && shown.toImage() == pictures.picture(name).toImage();
    }

    QTemporaryDir installation;
    TfrmPicturesPA edition;
    TfrmPictures pictures;
    StanAplikacji state;
    FakeDialogPort dialogs;
    SerwisPostepu progress{state};
    QList<QUrl> openedPages;
    std::unique_ptr<TfrmBiurko> desk;
};
