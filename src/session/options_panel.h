#pragma once

class DialogPort;
class PortBiurka;
class PortPaneluOpcji;
class SerwisPostepu;
struct StanAplikacji;
struct TCwiczenie;

// The exercise options panel: the desk's options button opens the options
// movie over the exercise area (desk screen 2 becomes 4, 3 becomes 5), the
// preset marks on the desk copy a learning sub-level's values at the user's
// own level, and the next button closes it, asking whether to keep what the
// player changed. The snapshot `zrzutOpcji` and the marks shown live in the
// application state, where the desk reads them when it refreshes.
class PanelOpcjiCwiczen
{
public:
    PanelOpcjiCwiczen(StanAplikacji &stan, PortPaneluOpcji &okno, PortBiurka &biurko, DialogPort &dialogi,
                      SerwisPostepu &postep);

    // The options button, on the exercise list (2) or after a result (3).
    void PokazOpcjeCwiczenia();
    // (Re)loads the options movie and gives it the exercise and its options.
    void WczytajFilmOpcji();
    // A click on preset mark n (1..10), while the panel is open at the
    // user's own level.
    void WybierzPreset(int n);
    // The next button while the panel is open (screens 4 and 5).
    void ZamknijOpcjeCwiczenia();

private:
    bool jestCwiczenie() const;
    TCwiczenie &biezace();

    StanAplikacji &m_stan;
    PortPaneluOpcji &m_okno;
    PortBiurka &m_biurko;
    DialogPort &m_dialogi;
    SerwisPostepu &m_postep;
};
