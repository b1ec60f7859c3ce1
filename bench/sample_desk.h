#pragma once

// The desk of the sample installation, as a layer of a shown main window,
// over a profile folder of its own with no player (nothing is written).
// `przygotuj` gives the state its exercises (and texts) before the desk is
// made.
#include "desk/desk_window.h"
#include "platform/dialog_port.h"
#include "session/app_state.h"
#include "session/progress_service.h"
#include "ui/edition_picture_store.h"
#include "ui/main_window_registry.h"
#include "ui/skin_picture_store.h"

#include <QTemporaryDir>
#include <QWidget>

#include <functional>

struct SampleDesk
{
    explicit SampleDesk(const std::function<void(StanAplikacji &)> &przygotuj)
        : pictures(edition)
    {
        edition.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/mi/"));
        pictures.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/"));
        state.folderProgramu = QStringLiteral(KORDELA_INSTALL_ROOT "/");
        state.folderCwiczen = state.folderProgramu + QStringLiteral("EXERCISES/");
        state.folderProfili = profiles.path() + u'/';
        przygotuj(state);
        main.resize(1280, 1024);
        desk = new TfrmBiurko(state, pictures, edition, dialogs, progress, &main);
        desk->wypelnijListeGier();
        main.show();
        zarejestrujOknoGlowne(&main);
        desk->UksztaltujBiurko();
    }
    ~SampleDesk() { zarejestrujOknoGlowne(nullptr); }

    QTemporaryDir profiles;
    TfrmPicturesPA edition;
    TfrmPictures pictures;
    StanAplikacji state;
    SilentDialogPort dialogs;
    SerwisPostepu progress{state};
    QWidget main;
    TfrmBiurko *desk = nullptr;
};
