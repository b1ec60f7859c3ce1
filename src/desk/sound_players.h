#pragma once

#include <QString>

class DialogPort;
class MovieHost;
class QWidget;
struct StanAplikacji;

// The two hidden movies of the program's sounds: the background music
// `SwMuzyczka` and the sound effects `SwDzwieki`, whose sound number every
// button's click sets. The main window owns them and starts them at its
// first show.
class OdtwarzaczeDzwiekow
{
public:
    // Both hosts are made as 0 × 0 children of `okno`; clicks play through
    // SwDzwieki from now on.
    explicit OdtwarzaczeDzwiekow(QWidget *okno);
    ~OdtwarzaczeDzwiekow();

    OdtwarzaczeDzwiekow(const OdtwarzaczeDzwiekow &) = delete;
    OdtwarzaczeDzwiekow &operator=(const OdtwarzaczeDzwiekow &) = delete;

    // Starts the music (tracks Muzyka1 at MuzykaGlosnosc, unless every track
    // is off or the sound already failed) and loads the effects at their
    // volume (EfektyGlosnosc, or 0 with the effects off). A music movie that
    // does not load is the sound failure: reported once, and the flag set.
    void uruchom(StanAplikacji &stan, DialogPort &dialogi);

    MovieHost *SwMuzyczka = nullptr;
    MovieHost *SwDzwieki = nullptr;
};

// Makes GrajKlikniecie set the sound-effects movie's sound number to the
// click ("_root.nr_dzwieku" := "2"); nullptr makes clicks silent again.
void podlaczDzwiekKlikniecia(MovieHost *SwDzwieki);
