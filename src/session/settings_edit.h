#pragma once

#include "options/dialog_rules.h"
#include "options/system_options.h"

#include <QStringList>

class DialogPort;
class PortBiurka;
class PortUstawien;
class SerwisPostepu;
struct StanAplikacji;

// The system options dialog without its window: a copy of the options that
// the dialog's rows, sliders, lists and buttons edit. Music, volumes, the
// pointer and the assistant's voice respond at once; everything else takes
// effect on OK, which stores the copy into the state and the options file.
// In the copy the volumes are the sliders' positions, `koldrap` the colour
// list's colour; the picture list is kept apart.
class EdycjaUstawien
{
public:
    // Copies the state's options; `plikiDraperii` are the file names of the
    // installation's DRAPERIE folder (none when there is no such folder).
    EdycjaUstawien(StanAplikacji &stan, PortUstawien &port, DialogPort &dialogi, PortBiurka &biurko,
                   SerwisPostepu &postep, const QStringList &plikiDraperii);

    const TOpcjeSystemowe &kopia() const { return m_kopia; }
    const ListaDraperii &draperie() const { return m_draperie; }
    int wybranaDraperia() const { return m_wybranaDraperia; }

    // What the six track boxes show.
    QString utwory() const;
    bool suwakMuzykiDostepny() const;
    bool suwakEfektowDostepny() const { return m_kopia.Muzyka2; }
    bool listaKolorowDostepna() const;
    bool listaDraperiiDostepna() const;
    // The five level rows can be chosen only while the common level is asked for.
    bool poziomyDostepne() const { return m_kopia.czyZmienicOpcje; }

    // The rows that only store their value: czyAktu, ZawszePowitanie,
    // KomunikatPelnyUproszczony, czyZmienicOpcje, czyNieskonczonosc,
    // KomunikatCzytaj (toggled), typdrap, Zegar.
    void ustaw(bool TOpcjeSystemowe::*pole, bool wartosc);
    void przelacz(bool TOpcjeSystemowe::*pole);
    void ustaw(int TOpcjeSystemowe::*pole, int wartosc);

    // opcjaDoZmiany, while the level rows can be chosen.
    void wybierzPoziom(int poziom);
    // Track k (1..6), then the music restarts.
    void przelaczUtwor(int k);
    // Effects on or off, then the effects volume is sent.
    void przelaczEfekty();
    // A slider moved; a position outside 0..100 is ignored.
    void przesunSuwakMuzyki(int pozycja);
    void przesunSuwakEfektow(int pozycja);
    // The pointer becomes the screen pointer at once.
    void wybierzKursor(int nrKursora);
    // The assistant says one of its comments.
    void wybierzProfesora(int nrProfesora);
    void wybierzKolor(int bgr);
    void wybierzDraperie(int indeks);

    // OK: the common-level request is carried out where it can be, the copy
    // is written to fla.set and, once written, stored into the state, the
    // backdrop painted and the effects volume sent. When the file cannot be
    // written the user is told what to do and false is returned: the state
    // keeps the options the file holds, and the dialog stays open with the
    // copy, to be confirmed again or cancelled.
    bool przyjmij();
    // Cancel: the effects volume of the state again. The music stays as heard.
    void anuluj();

private:
    void uruchomMuzyke();
    void wyslijGlosnoscEfektow(bool wlaczone, int glosnosc);
    void zastosujWspolnyPoziom(TOpcjeSystemowe &nowe);

    StanAplikacji &m_stan;
    PortUstawien &m_port;
    DialogPort &m_dialogi;
    PortBiurka &m_biurko;
    SerwisPostepu &m_postep;
    TOpcjeSystemowe m_kopia;
    ListaDraperii m_draperie;
    int m_wybranaDraperia = -1;
};

// What a parent or teacher reads when OK could not write the options file:
// what was not saved, the file and the reason, and what to do.
QString komunikatNiezapisanychUstawien(const QString &powod);
