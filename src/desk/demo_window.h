#pragma once

#include "ui/window_keys.h"

#include <QDialog>

#include <functional>

class KeyboardProxy;
class MovieHost;
class TfrmPictures;
class TSkrimButton;

// The presentation window (`TfrmOknoDemo`): 900 × 621, borderless, centred
// on the screen, playing the installation's presentation movie DEMO.swf.
// Its top strip (900 × 41) drags it, the close picture at its top right and
// the movie's "FINISH" "NEUTRAL" close it. Without the movie it shows empty.
class TfrmOknoDemo : public QDialog, public OknoKlawiszy
{
    Q_OBJECT

public:
    static constexpr int kSzerokosc = 900;
    static constexpr int kWysokosc = 621;
    static constexpr int kWysokoscPaska = 41;

    // `przywrocKursor` registers the program's pointers and sets the chosen
    // one, as every window does when shown.
    TfrmOknoDemo(const TfrmPictures &obrazki, const QString &folderProgramu, int nrEdycji,
                 std::function<void()> przywrocKursor, QWidget *wlasciciel);

    // Escape closes it among the page windows; Enter is its own.
    RolaOkna rolaOkna() const override { return RolaOkna::Prezentacja; }

    MovieHost *sfDemo;
    QWidget *pasek;
    TSkrimButton *bZamknij;
    KeyboardProxy *edPatencik;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void sfDemoFSCommand(const QString &polecenie, const QString &argumenty);

    std::function<void()> m_przywrocKursor;
};
