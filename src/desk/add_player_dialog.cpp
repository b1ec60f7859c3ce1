/*
 * Builds the add-player dialog on the base modal dialog: it hides the base background and message
 * widgets, then lays out a name field, two mode check boxes drawn as pictures with their labels, a
 * hint that a mode is missing, and a rewired OK button. Typing fires textChanged, and a click on
 * either invisible area goes through eventFilter to wybierzTryb; both paths end in
 * ustawPrzyciskOk, which enables OK only once a name is typed and a mode is chosen. bOkClick
 * stores the name before answering, so podanaNazwa and wybranyTryb hold the result when the dialog
 * closes. Przygotuj must run before each showing.
 */
#include "desk/add_player_dialog.h"

#include "platform/dialog_port.h"
#include "players/profiles.h"
#include "session/app_state.h"
#include "ui/picture_units.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QValidator>

namespace {

// Values stored in wybranyTryb; its -1 means no mode has been chosen yet.
constexpr int kTrybStandardowy = 0;
constexpr int kTrybUproszczony = 1;
const QColor kKolorTekstu(0x1B, 0x3F, 0x9E);
const QColor kKolorUwagi(0xC0, 0x4A, 0x10); // the hint that a choice is missing

// Drops every character a name may not hold, however the text arrives
// (typed, pasted, dropped), so that the rule does not depend on the keys.
class FiltrNazwy : public QValidator
{
public:
    using QValidator::QValidator;

    // Rebuilds the text from the characters znakNazwyGracza allows and moves the cursor back by
    // the number of dropped characters before it. For example, "a!b" with the cursor at 3 and '!'
    // refused gives "ab" with the cursor at 2.
    State validate(QString &tekst, int &kursor) const override
    {
        QString czysty;
        int nowyKursor = 0;
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            if (!znakNazwyGracza(tekst[i]))
                continue;
            czysty.append(tekst[i]);
            // Only kept characters before the old cursor are counted, so the cursor stays right
            // after the same character it followed.
            if (i < kursor)
                ++nowyKursor;
        }
        tekst = czysty;
        kursor = nowyKursor;
        // The text is already cleaned, so the input is never rejected or left in an intermediate
        // state.
        return Acceptable;
    }
};

QFont verdana(int piksele, bool pogrubiona)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(piksele);
    font.setBold(pogrubiona);
    return font;
}

// The label takes the picture's unit size at the given point; it has a parent, so Qt deletes it
// with the dialog.
QLabel *obrazek(QWidget *rodzic, const QPixmap &obraz, QPoint miejsce)
{
    auto *label = new QLabel(rodzic);
    label->setPixmap(obraz);
    label->setGeometry(QRect(miejsce, unitSize(obraz)));
    return label;
}

QLabel *napis(QWidget *rodzic, const QString &tekst, int piksele)
{
    auto *label = new QLabel(tekst, rodzic);
    label->setFont(verdana(piksele, false));
    // A translucent background lets the dialog's picture show through behind the text.
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette paleta = label->palette();
    paleta.setColor(QPalette::WindowText, kKolorTekstu);
    label->setPalette(paleta);
    return label;
}

} // namespace

TfrmOknoModalneDodajGracza::TfrmOknoModalneDodajGracza(const TfrmPictures &obrazki, StanAplikacji &stan,
                                                       QWidget *wlasciciel)
    : T_frmModalne(obrazki, stan, wlasciciel)
    , Image1(obrazek(this, obrazki.picture(QStringLiteral("pTloDodajGracza")), {0, 0}))
    , edNazwa(new QLineEdit(this))
    , cbTrybUproszczonyN(obrazek(this, obrazki.picture(QStringLiteral("cbWybor")), {32, 120}))
    , cbTrybUproszczonyT(obrazek(this, obrazki.picture(QStringLiteral("cbWyborZaznaczony")), {32, 120}))
    , cbTrybStandardN(obrazek(this, obrazki.picture(QStringLiteral("cbWybor")), {170, 120}))
    , cbTrybStandardT(obrazek(this, obrazki.picture(QStringLiteral("cbWyborZaznaczony")), {170, 120}))
    , lblUproszczony(napis(this, stan.teksty.TRYB_UPROSZCZONY, 11))
    , lblStandardowy(napis(this, stan.teksty.TRYB_STANDARDOWY, 11))
    , Label1(napis(this,
                   QStringLiteral("Tryb uproszczony polecany jest dla początkujących lub młodszych użytkowników."),
                   10))
    , lblWybierzTryb(napis(this, QStringLiteral("Wybierz tryb"), 11))
    , Image9(new QWidget(this))
    , Image2(new QWidget(this))
{
    setFixedSize(kSzerokosc, kWysokoscDodawania);
    // Image1 is lowered below every other child, so the other pictures and labels are drawn over
    // it.
    pTlo->hide();
    Image1->lower();

    // Yes and no stand below the client area, out of sight.
    bTak->move(bTak->x(), 279);
    bNie->move(bNie->x(), 279);
    bOk->move(33, 215);
    bAnuluj->move(204, 215);
    // OK first takes the name, then answers as the base dialog does.
    disconnect(bOk, &TSkrimButton::clicked, this, nullptr);
    connect(bOk, &TSkrimButton::clicked, this, &TfrmOknoModalneDodajGracza::bOkClick);

    edNazwa->setGeometry(118, 70, 231, 17);
    edNazwa->setFrame(false);
    edNazwa->setFont(verdana(13, true));
    edNazwa->setMaxLength(kNajdluzszaNazwa);
    edNazwa->setValidator(new FiltrNazwy(edNazwa));
    QPalette paleta = edNazwa->palette();
    paleta.setColor(QPalette::Base, QColor(46, 31, 193));
    paleta.setColor(QPalette::Text, Qt::white);
    paleta.setColor(QPalette::Highlight, Qt::white);
    paleta.setColor(QPalette::HighlightedText, QColor(46, 31, 193));
    edNazwa->setPalette(paleta);
    // Every edit, including the clear in Przygotuj, rechecks whether OK may be pressed.
    connect(edNazwa, &QLineEdit::textChanged, this, &TfrmOknoModalneDodajGracza::ustawPrzyciskOk);

    for (QLabel *tryb : {lblUproszczony, lblStandardowy}) {
        // The height of 17 matches the 17 × 17 check pictures; adjustSize then fits the width to
        // the text.
        tryb->setFixedHeight(17);
        tryb->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        tryb->adjustSize();
    }
    lblUproszczony->move(60, 120);
    lblStandardowy->move(197, 120);
    lblWybierzTryb->setFont(verdana(11, true));
    QPalette uwaga = lblWybierzTryb->palette();
    uwaga.setColor(QPalette::WindowText, kKolorUwagi);
    lblWybierzTryb->setPalette(uwaga);
    // under the boxes, where it has room and reads as their caption
    lblWybierzTryb->setGeometry(30, 177, 321, 18);
    lblWybierzTryb->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(30, 142, 321, 26);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    // Each area covers a box and its label: Image9 spans 30–135 over the box at 32 and the label
    // at 60, and Image2 spans 166–276 over the box at 170 and the label at 197. Raising the areas
    // puts them above both, so they receive the clicks.
    Image9->setGeometry(30, 119, 105, 17);
    Image2->setGeometry(166, 119, 110, 17);
    for (QWidget *obszar : {Image9, Image2}) {
        obszar->raise();
        obszar->installEventFilter(this);
    }

    // Both unchecked pictures show at the start, matching wybranyTryb == -1, and OK starts
    // disabled.
    cbTrybUproszczonyT->hide();
    cbTrybStandardT->hide();
    ustawPrzyciskOk();
}

void TfrmOknoModalneDodajGracza::Przygotuj()
{
    lTresc->hide();
    edEnter->hide();
    // Clearing the name disables OK again; the chosen mode is not reset.
    edNazwa->clear();
    edNazwa->setFocus();
}

bool TfrmOknoModalneDodajGracza::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // A mode is chosen on release, and only when the release lands inside the area, so dragging
    // off the area cancels the click.
    if ((obiekt == Image9 || obiekt == Image2) && zdarzenie->type() == QEvent::MouseButtonRelease) {
        const auto *mysz = static_cast<QMouseEvent *>(zdarzenie);
        const auto *obszar = static_cast<QWidget *>(obiekt);
        if (mysz->button() == Qt::LeftButton && obszar->rect().contains(mysz->position().toPoint())) {
            wybierzTryb(obiekt == Image9 ? kTrybUproszczony : kTrybStandardowy);
            // Returns true to consume the click; every other event goes to the base filter.
            return true;
        }
    }
    return T_frmModalne::eventFilter(obiekt, zdarzenie);
}

void TfrmOknoModalneDodajGracza::wybierzTryb(int tryb)
{
    wybranyTryb = tryb;
    const bool uproszczony = tryb == kTrybUproszczony;
    // Each box shows exactly one of its two pictures. The hint hides at the first choice and stays
    // hidden.
    cbTrybUproszczonyT->setVisible(uproszczony);
    cbTrybUproszczonyN->setVisible(!uproszczony);
    cbTrybStandardT->setVisible(!uproszczony);
    cbTrybStandardN->setVisible(uproszczony);
    lblWybierzTryb->hide();
    ustawPrzyciskOk();
}

void TfrmOknoModalneDodajGracza::ustawPrzyciskOk()
{
    bOk->setEnabledState(!edNazwa->text().isEmpty() && wybranyTryb >= 0);
}

void TfrmOknoModalneDodajGracza::bOkClick()
{
    // The name is stored before odpowiedz, because the caller reads podanaNazwa once the answer is
    // given.
    podanaNazwa = edNazwa->text();
    odpowiedz(OdpowiedzOk);
}
