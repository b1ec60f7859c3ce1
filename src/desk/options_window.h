#pragma once

#include "session/options_panel_port.h"

#include <QWidget>

class KeyboardProxy;
class MovieHost;

// The exercise options panel's window (`TfrmOpcje`): a 900 × 600 child of
// the desk at 62, 75, made once at start-up and hidden between uses. The
// options movie `sfOpcje` fills it; the hidden edit `edPatencik` holds the
// keyboard focus and hands the keys to the movie.
class TfrmOpcje : public QWidget, public PortPaneluOpcji
{
    Q_OBJECT

public:
    static constexpr int kSzerokosc = 900;
    static constexpr int kWysokosc = 600;
    static constexpr int kLewo = 62;
    static constexpr int kGora = 75;

    // Its movies may read only `folderProgramu`, the installation.
    TfrmOpcje(const QString &folderProgramu, QWidget *biurko);
    ~TfrmOpcje() override;

    // PortPaneluOpcji
    void wczytajFilm(const QString &plik) override;
    QString wywolaj(const QString &funkcja, const QStringList &argumenty) override;
    void odtworz() override;
    void pokazOkno(bool widoczne) override;
    void ustawFokusKlawiatury() override;

    MovieHost *sfOpcje;
    KeyboardProxy *edPatencik;
};
