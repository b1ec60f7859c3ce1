#pragma once

#include "online/update_window_port.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class TfrmPictures;
struct StanAplikacji;

// The update window: borderless, 501 × 200, centred over the main window,
// with the status, the maroon progress bar and the cancel picture. Half a
// second after it is created it runs the update once and closes, accepted
// when the update was installed. The cancel picture works while the
// download runs; the window cannot be closed otherwise.
class TfrmAktualizacja : public QDialog, public OknoAktualizacjiPort
{
    Q_OBJECT

public:
    static constexpr int kSzerokosc = 501;
    static constexpr int kWysokosc = 200;

    TfrmAktualizacja(const TfrmPictures &obrazki, StanAplikacji &stan, QWidget *wlasciciel,
                     std::function<bool(OknoAktualizacjiPort &okno)> przebieg);
    ~TfrmAktualizacja() override;

    void ustawAkcje(const QString &tekst) override;
    void ustawPasek(int pozycja, int maksimum) override;
    void pokazRozpakowanie(int procent) override;
    bool anulowano() const override { return m_anulowano; }
    // Escape and a caller's reject() do not end the update half-way.
    void reject() override;

    QLabel *pTlo;
    QLabel *lblAkcja;
    QProgressBar *prgPostep;
    QLabel *pAnuluj;
    QTimer tmrPostep;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void tmrPostepTimer();

    StanAplikacji &m_stan;
    std::function<bool(OknoAktualizacjiPort &)> m_przebieg;
    bool m_anulowano = false;
    bool m_rozpakowanie = false;
    bool m_koniec = false;
};

// Opens the update window over the main window.
class OknaAktualizacji : public OknaAktualizacjiPort
{
public:
    OknaAktualizacji(const TfrmPictures &obrazki, StanAplikacji &stan);

    bool PokazOknoAktualizacji(const std::function<bool(OknoAktualizacjiPort &okno)> &przebieg) override;

private:
    const TfrmPictures &m_obrazki;
    StanAplikacji &m_stan;
};
