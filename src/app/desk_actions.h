#pragma once

#include "app/shortcuts.h"
#include "desk/new_player.h"

#include <QList>
#include <QPointer>

#include <optional>

class QWidget;
class T_frmModalne;
class TfrmBiurko;
class TfrmPictures;
class SterowanieGra;
struct StanAplikacji;

// The desk's keyboard actions. They act only while the desk exists. While a
// program dialog is open they answer the open dialogs (the add-player dialog
// runs its own OK or cancel instead) and leave the desk alone.
class AkcjeBiurka : public TAkcjeKlawiszy
{
public:
    explicit AkcjeBiurka(StanAplikacji &stan);

    void ustawBiurko(TfrmBiurko *biurko, SterowanieGra *sterowanie);

    // The system options dialog gets OK; a web window or the presentation
    // leaves Enter alone; a dialog is answered yes; else start (screens 0
    // and 2) or next (the others).
    bool AkcjaEnter() override;
    // The system options dialog gets cancel; else the first open window of
    // newsletter, help, presentation, sources, about is closed; else the
    // desk's close, or "no" to the open dialogs. Always handled.
    bool AkcjaEscape() override;
    bool WybierzPoprzedni() override;
    bool WybierzNastepny() override;
    // On screen 3 with no dialog open: resume when paused, else pause.
    bool AkcjaPauza() override;
    bool AkcjaTak() override;
    bool AkcjaNie() override;

private:
    bool dzialaBiurko() const;

    StanAplikacji &m_stan;
    QPointer<TfrmBiurko> m_biurko;
    SterowanieGra *m_sterowanie = nullptr;
};

// The program dialogs (T_frmModalne) that are open now.
QList<T_frmModalne *> otwarteOknaModalne();

// The open page windows (help, about, sources, newsletter, the presentation:
// every window with a page role of OknoKlawiszy), in the order Escape closes
// them: newsletter, help, presentation, sources, about.
QList<QWidget *> otwarteOknaStron();

// Answers every open program dialog but the add-player dialog, as a press
// of the answer's button would. Returns how many dialogs were answered.
int OdpowiedzOknom(int odpowiedz);

// The open add-player dialog runs its own OK (when it can be pressed) or cancel.
void ZakonczDodawanieGracza(bool ok);

// The add-player dialog, shown modally over the desk: the name and mode on
// OK, nothing on cancel.
std::optional<NowyGracz> PokazDodawanieGracza(const TfrmPictures &obrazki, StanAplikacji &stan, QWidget *biurko);
