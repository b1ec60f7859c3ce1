/*
 * Shows the program's messages and progress in skinned modal windows. The free PokazKomunikat
 * builds a one-shot dialog for a given owner. OknaDialogowe picks that owner from the windows
 * passed to ustawOkna and keeps at most one progress window; each pokazPostep replaces it and the
 * destructor removes it.
 */
#include "ui/dialogs.h"

#include "ui/progress_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

int PokazKomunikat(const TfrmPictures &obrazki, StanAplikacji &stan, const QString &tekst, quint16 przyciski,
                   QWidget *wlasciciel, int rozmiarTekstu)
{
    T_frmModalne okno(obrazki, stan, wlasciciel);
    QFont font = okno.lTresc->font();
    font.setPointSize(rozmiarTekstu);
    okno.lTresc->setFont(font);
    okno.lTresc->setVisible(true);
    // The texts keep the Windows line ends they were written with.
    okno.lTresc->setText(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Centres the text block across the dialog's width, keeping its vertical place.
    okno.lTresc->move((okno.width() - okno.lTresc->width()) / 2, okno.lTresc->y());
    okno.edEnter->hide();
    okno.UlozPrzyciski(przyciski);
    okno.exec();
    const int wynik = okno.wynik;
    przywrocKursorProgramu();
    return wynik;
}

OknaDialogowe::OknaDialogowe(const TfrmPictures &obrazki, StanAplikacji &stan)
    : m_obrazki(obrazki)
    , m_stan(stan)
{
}

OknaDialogowe::~OknaDialogowe()
{
    zamknijPostep();
}

void OknaDialogowe::ustawOkna(QWidget *glowne, QWidget *biurko)
{
    m_glowne = glowne;
    m_biurko = biurko;
}

int OknaDialogowe::PokazKomunikat(const QString &tekst, quint16 przyciski, Wlasciciel wlasciciel, int rozmiarTekstu)
{
    QWidget *okno = nullptr;
    if (wlasciciel == Wlasciciel::Biurko)
        okno = m_biurko ? m_biurko.data() : m_glowne.data();
    else if (wlasciciel == Wlasciciel::Glowne)
        okno = m_glowne.data();
    return ::PokazKomunikat(m_obrazki, m_stan, tekst, przyciski, okno, rozmiarTekstu);
}

void OknaDialogowe::pokazPostep(bool zAnulowaniem, const QString &tekst, bool biegnacy)
{
    zamknijPostep();
    m_postep = new TfrmOknoModalneProgress(m_obrazki, m_stan);
    m_postep->UstawPostep(zAnulowaniem, tekst, biegnacy);
    m_postep->show();
    // Processing events lets the new window paint before the caller's work goes on in the same
    // thread.
    QCoreApplication::processEvents();
}

void OknaDialogowe::ustawPostep(int procent)
{
    if (!m_postep)
        return;
    m_postep->pbProgress->setValue(procent);
    // Here too, events are processed so the bar redraws while the caller still holds the thread.
    QCoreApplication::processEvents();
}

void OknaDialogowe::zamknijPostep()
{
    // The window's answer may still be "none": it is destroyed, not closed.
    delete m_postep;
    m_postep = nullptr;
}
