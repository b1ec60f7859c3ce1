#pragma once

#include "ui/modal_dialog.h"
#include "ui/window_keys.h"

#include <QColor>

#include <optional>

class QLabel;

// The skinned colour picker of the options dialog's "Dowolny ..." entry: a
// field of hues and saturations, a strip of lightness and the sample, with
// OK and cancel. Enter takes the colour, Escape leaves it.
class OknoKoloru : public T_frmModalne, public OknoKlawiszy
{
    Q_OBJECT

public:
    static constexpr int kSzerokoscKoloru = 456;
    static constexpr int kWysokoscKoloru = 286;

    OknoKoloru(const TfrmPictures &obrazki, StanAplikacji &stan, QColor poczatkowy, QWidget *wlasciciel);

    RolaOkna rolaOkna() const override { return RolaOkna::OpcjeSystemowe; }
    QColor kolor() const { return m_kolor; }
    void ustawKolor(QColor kolor);

    QWidget *pole;
    QWidget *pasekJasnosci;
    QLabel *probka;
    QLabel *lblKod;

private:
    QColor m_kolor;
};

// Shows the picker modally; the colour on OK, nothing on cancel.
std::optional<QColor> wybierzDowolnyKolor(const TfrmPictures &obrazki, StanAplikacji &stan, QColor poczatkowy,
                                          QWidget *wlasciciel);
