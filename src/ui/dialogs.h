#pragma once

#include "platform/dialog_port.h"

#include <QPointer>

class QWidget;
class TfrmOknoModalneProgress;
class TfrmPictures;
struct StanAplikacji;

// Shows the text in the program's dialog with the given buttons, centred
// over the owner, and returns the answer.
int PokazKomunikat(const TfrmPictures &obrazki, StanAplikacji &stan, const QString &tekst, quint16 przyciski,
                   QWidget *wlasciciel, int rozmiarTekstu);

// The questions, messages and progress windows of the logic, drawn with the
// program's dialogs.
class OknaDialogowe : public DialogPort
{
public:
    OknaDialogowe(const TfrmPictures &obrazki, StanAplikacji &stan);
    ~OknaDialogowe() override;

    // The windows the owners name; the desk comes when it exists.
    void ustawOkna(QWidget *glowne, QWidget *biurko);

    int PokazKomunikat(const QString &tekst, quint16 przyciski, Wlasciciel wlasciciel, int rozmiarTekstu) override;
    void pokazPostep(bool zAnulowaniem, const QString &tekst, bool biegnacy) override;
    void ustawPostep(int procent) override;
    void zamknijPostep() override;

private:
    const TfrmPictures &m_obrazki;
    StanAplikacji &m_stan;
    QPointer<QWidget> m_glowne;
    QPointer<QWidget> m_biurko;
    TfrmOknoModalneProgress *m_postep = nullptr;
};
