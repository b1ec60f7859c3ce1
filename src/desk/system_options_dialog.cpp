/*
 * Builds the system options dialog on the modal dialog base, placing captions, picture buttons,
 * sliders, drop-down lists and rows of marks at fixed pixel positions over the background picture.
 * Each control passes its change to the EdycjaUstawien editor and then calls pokazKopie, which
 * redraws every control from the editor's copy. The constructor's order matters: rows are fitted
 * only after every other control exists, and the first pokazKopie runs last. OK goes through
 * odpowiedz, which lets the base close the dialog only when the editor accepts the copy.
 */
#include "desk/system_options_dialog.h"

#include "platform/dialog_port.h"
#include "session/app_state.h"
#include "session/settings_edit.h"
#include "ui/choice_row.h"
#include "ui/drop_list.h"
#include "ui/skin_picture_store.h"
#include "ui/skin_slider.h"
#include "ui/skrim_button.h"

#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace {

constexpr int kGoraPrzyciskow = 675;
const QColor kKolorTekstu(0x1B, 0x3F, 0x9E);
const QColor kKolorWersji(0x28, 0x1A, 0xBF); // 12523816 as 0x00BBGGRR

// Verdana is tried first, with DejaVu Sans Condensed as the fallback; the size is in pixels so the
// text matches the fixed pixel layout.
QFont czcionka(int piksele, bool pogrubiona)
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(piksele);
    font.setBold(pogrubiona);
    return font;
}

// Creates a bold 11-pixel label sized to its text. Its translucent background lets the picture
// beneath show through, and it ignores the mouse so clicks fall through to whatever lies under it.
QLabel *napis(QWidget *rodzic, QPoint miejsce, const QString &tekst, const QColor &kolor = kKolorTekstu)
{
    auto *label = new QLabel(tekst, rodzic);
    label->setFont(czcionka(11, true));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette paleta = label->palette();
    paleta.setColor(QPalette::WindowText, kolor);
    label->setPalette(paleta);
    label->adjustSize();
    label->move(miejsce);
    return label;
}

// A caption that the form writes with ":" after the panel text.
QString zDwukropkiem(const QString &tekst)
{
    return tekst + u':';
}

} // namespace

TfrmOpcjeOgolnosystemowe::TfrmOpcjeOgolnosystemowe(const TfrmPictures &obrazki, StanAplikacji &stan,
                                                   EdycjaUstawien &edycja, PrzyciskiAktualizacji aktualizacje,
                                                   QWidget *wlasciciel)
    : T_frmModalne(obrazki, stan, wlasciciel)
    , m_obrazki(obrazki)
    , m_stan(stan)
    , m_edycja(edycja)
    , m_aktualizacje(std::move(aktualizacje))
{
    setObjectName(QStringLiteral("TfrmOpcjeOgolnosystemowe"));
    // The size is fixed because every child is placed at absolute coordinates that match the
    // background picture.
    setFixedSize(kSzerokoscOpcji, kWysokoscOpcji);
    pTlo->setGeometry(rect());
    pTlo->setPixmap(obrazki.picture(QStringLiteral("pTloOpcjiSystemowych")));
    // This dialog does not use the base dialog's message label or input field.
    lTresc->hide();
    edEnter->hide();
    UlozPrzyciski(Przyciski::Ok | Przyciski::Anuluj);
    // Each button keeps the x that UlozPrzyciski chose and is only moved down.
    for (TSkrimButton *przycisk : {bOk, bAnuluj})
        przycisk->move(przycisk->x(), kGoraPrzyciskow);

    utworzNapisy();
    utworzWiersze();
    utworzPrzyciski();
    utworzSuwakiIListy();
    // zmiescWiersze measures each row against every visible sibling, so it must follow all the
    // other control builders. pokazKopie then loads the editor's copy into every control.
    zmiescWiersze();
    pokazKopie();
}

TfrmOpcjeOgolnosystemowe::~TfrmOpcjeOgolnosystemowe() = default;

void TfrmOpcjeOgolnosystemowe::utworzNapisy()
{
    const TTekstyPanelu &t = m_stan.teksty;
    lPosiadaszWersje = napis(this, {27, 205}, zDwukropkiem(t.AKTUALIZACJA_0));
    // The version starts 6 pixels right of the caption's right edge, so it follows the caption
    // whatever the length of the text.
    lWersja = napis(this, {lPosiadaszWersje->geometry().right() + 6, 205}, m_stan.wersjaProgramu, kKolorWersji);
    lWybierzAsystenta = napis(this, {28, 373}, zDwukropkiem(t.WYBIERZ_ASYSTENTA));
    lblCzasyNieskonczone = napis(this, {29, 515}, t.CZASY_NIESKONCZONE);
    lZmienKursorNa = napis(this, {27, 633}, zDwukropkiem(t.ZMIEN_KURSOR_NA));
    lGlosnosc1 = napis(this, {351, 170}, zDwukropkiem(t.GLOSNOSC));
    lGlosnosc2 = napis(this, {352, 227}, zDwukropkiem(t.GLOSNOSC));
    const std::pair<QLabel *, const char16_t *> nazwy[] = {
        {lPosiadaszWersje, u"lPosiadaszWersje"}, {lWersja, u"lWersja"},
        {lWybierzAsystenta, u"lWybierzAsystenta"}, {lblCzasyNieskonczone, u"lblCzasyNieskonczone"},
        {lZmienKursorNa, u"lZmienKursorNa"}, {lGlosnosc1, u"lGlosnosc1"}, {lGlosnosc2, u"lGlosnosc2"}};
    for (const auto &[label, nazwa] : nazwy)
        label->setObjectName(QString::fromUtf16(nazwa));
}

void TfrmOpcjeOgolnosystemowe::utworzPrzyciski()
{
    // Left to right bProf5, bProf1 … bProf4, bProf6; bProfN chooses nrProfesora N − 1.
    constexpr std::array<int, 6> kMiejscaProfesorow = {270, 328, 386, 444, 212, 502};
    // The plain picture is the enabled look, and the "Enabled" picture serves for hover and press.
    // pokazKopie turns the enabled state off on the button of the current choice.
    for (std::size_t i = 0; i < bProf.size(); ++i) {
        auto *przycisk = new TSkrimButton(this);
        const QString nazwa = QStringLiteral("pProf%1").arg(i + 1);
        przycisk->setObjectName(QStringLiteral("bProf%1").arg(i + 1));
        przycisk->setPictureEnabled(m_obrazki.picture(nazwa));
        przycisk->setPictureOver(m_obrazki.picture(nazwa + QStringLiteral("Enabled")));
        przycisk->setPictureDown(m_obrazki.picture(nazwa + QStringLiteral("Enabled")));
        przycisk->setPictureDisabled(m_obrazki.picture(nazwa + QStringLiteral("Disabled")));
        przycisk->move(kMiejscaProfesorow[i], 353);
        // i is captured by value. The click chooses through the editor and then redraws
        // everything, because a new choice changes which of the six buttons is off.
        connect(przycisk, &TSkrimButton::clicked, this, [this, i] {
            m_edycja.wybierzProfesora(int(i));
            pokazKopie();
        });
        bProf[i] = przycisk;
    }

    constexpr std::array<int, 4> kMiejscaKursorow = {151, 266, 367, 454};
    const TTekstyPanelu &t = m_stan.teksty;
    const std::array<QString, 4> podpisy = {t.KURSOR_STANDARDOWY, t.KURSOR_DREWNIANY, t.KURSOR_SREBRNY,
                                            t.KURSOR_KREDOWY};
    const std::array<const char16_t *, 4> nazwyPodpisow = {u"lblKursorStandardowy", u"lblKursorDrewniany",
                                                          u"lblKursorSrebrny", u"lblKursorKredowy"};
    for (std::size_t i = 0; i < bKursor.size(); ++i) {
        auto *przycisk = new TSkrimButton(this);
        const QString nazwa = QStringLiteral("pKursor%1").arg(i + 1);
        przycisk->setObjectName(QStringLiteral("bKursor%1").arg(i + 1));
        przycisk->setPictureEnabled(m_obrazki.picture(nazwa));
        przycisk->setPictureOver(m_obrazki.picture(nazwa + QStringLiteral("Enabled")));
        przycisk->setPictureDown(m_obrazki.picture(nazwa + QStringLiteral("Enabled")));
        przycisk->setPictureDisabled(m_obrazki.picture(nazwa + QStringLiteral("Disabled")));
        przycisk->move(kMiejscaKursorow[i], 630);
        connect(przycisk, &TSkrimButton::clicked, this, [this, i] {
            m_edycja.wybierzKursor(int(i));
            pokazKopie();
        });
        bKursor[i] = przycisk;
        // The caption lies on the button, right of its pointer picture.
        QLabel *podpis = napis(przycisk, {22, 0}, podpisy[i]);
        podpis->setFont(czcionka(10, true));
        podpis->setGeometry(22, 0, przycisk->width() - 26, przycisk->height());
        podpis->setAlignment(Qt::AlignCenter);
        podpis->setObjectName(QString::fromUtf16(nazwyPodpisow[i]));
        lblKursor[i] = podpis;
    }

    bAktualiyujRecznie = new TSkrimButton(this);
    bAktualiyujRecznie->setPictures(m_obrazki, QStringLiteral("pUstAktuReczna"));
    bAktualiyujRecznie->move(27, 274);
    btPobierzAktu = new TSkrimButton(this);
    btPobierzAktu->setPictures(m_obrazki, QStringLiteral("pUstAktu"));
    btPobierzAktu->move(165, 274);
    for (TSkrimButton *przycisk : {bAktualiyujRecznie, btPobierzAktu})
        przycisk->setEnabledState(true);
    connect(bAktualiyujRecznie, &TSkrimButton::clicked, this, [this] {
        // The function is tested before the call because calling an empty std::function throws
        // bad_function_call.
        if (m_aktualizacje.otworzStroneReczna)
            m_aktualizacje.otworzStroneReczna();
    });
    connect(btPobierzAktu, &TSkrimButton::clicked, this, [this] {
        if (m_aktualizacje.sprawdzTeraz)
            m_aktualizacje.sprawdzTeraz();
    });
}

void TfrmOpcjeOgolnosystemowe::utworzSuwakiIListy()
{
    GlosnoscMuza = new SuwakSkory(m_obrazki, this);
    GlosnoscMuza->setGeometry(420, 164, 165, 17);
    GlosnoscEfekt = new SuwakSkory(m_obrazki, this);
    GlosnoscEfekt->setGeometry(421, 221, 163, 17);
    // Slider moves go straight to the editor without a redraw.
    connect(GlosnoscMuza, &QSlider::valueChanged, this, [this](int pozycja) { m_edycja.przesunSuwakMuzyki(pozycja); });
    connect(GlosnoscEfekt, &QSlider::valueChanged, this, [this](int pozycja) { m_edycja.przesunSuwakEfektow(pozycja); });

    cbDraperiaMonoKolor = new TSkrimButton(this);
    cbDraperiaMonoKolor->setPictures(m_obrazki, QStringLiteral("pRozwin"));
    cbDraperiaMonoKolor->move(191, 97);
    // The colour swatch is a label inside the drop button, inset 5 × 4 pixels. It ignores the
    // mouse, so a click on it still reaches the button.
    panelKolor = new QLabel(cbDraperiaMonoKolor);
    panelKolor->setGeometry(5, 4, 72, 13);
    panelKolor->setAutoFillBackground(true);
    panelKolor->setFrameShape(QFrame::Box);
    panelKolor->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The list is filled only when its button is clicked (rozwinKolory), and wybranoKolor handles
    // the index it reports.
    edColor = new ListaRozwijana(this);
    connect(cbDraperiaMonoKolor, &TSkrimButton::clicked, this, &TfrmOpcjeOgolnosystemowe::rozwinKolory);
    connect(edColor, &ListaRozwijana::wybrano, this, &TfrmOpcjeOgolnosystemowe::wybranoKolor);

    cbDraperiaProducenta = new TSkrimButton(this);
    cbDraperiaProducenta->setPictures(m_obrazki, QStringLiteral("pRozwin"));
    cbDraperiaProducenta->move(192, 121);
    lblCbDraperiaProducenta = new QLabel(cbDraperiaProducenta);
    lblCbDraperiaProducenta->setGeometry(6, 0, 74, 21);
    lblCbDraperiaProducenta->setFont(czcionka(11, true));
    lblCbDraperiaProducenta->setAttribute(Qt::WA_TransparentForMouseEvents);
    cbListaPlikow = new ListaRozwijana(this);
    connect(cbDraperiaProducenta, &TSkrimButton::clicked, this, &TfrmOpcjeOgolnosystemowe::rozwinDraperie);
    // Choosing a picture stores the index in the editor and redraws, and pokazListy then refreshes
    // the name shown on the button.
    connect(cbListaPlikow, &ListaRozwijana::wybrano, this, [this](int indeks) {
        m_edycja.wybierzDraperie(indeks);
        pokazKopie();
    });
}

void TfrmOpcjeOgolnosystemowe::odpowiedz(int odpowiedz)
{
    // OK keeps the dialog open when the copy could not be stored.
    if (odpowiedz == OdpowiedzOk && !m_edycja.przyjmij())
        return;
    T_frmModalne::odpowiedz(odpowiedz);
}

void TfrmOpcjeOgolnosystemowe::pokazKopie()
{
    for (const Wiersz &wiersz : m_wiersze) {
        // A row with no dostepny test always counts as available.
        const bool dostepny = !wiersz.dostepny || wiersz.dostepny();
        wiersz.widok->setEnabled(dostepny);
        // A row that cannot be chosen shows its greyed unselected mark.
        wiersz.widok->ustawZaznaczenie(dostepny && wiersz.wybrany());
    }
    const TOpcjeSystemowe &kopia = m_edycja.kopia();
    for (std::size_t i = 0; i < bProf.size(); ++i)
        bProf[i]->setEnabledState(int(i) != kopia.nrProfesora);
    for (std::size_t i = 0; i < bKursor.size(); ++i)
        bKursor[i]->setEnabledState(int(i) != kopia.nrKursora);
    const std::pair<SuwakSkory *, int> suwaki[] = {{GlosnoscMuza, kopia.MuzykaGlosnosc},
                                                   {GlosnoscEfekt, kopia.EfektyGlosnosc}};
    for (const auto &[suwak, pozycja] : suwaki) {
        // valueChanged is blocked while the value is set, so showing the copy does not call
        // przesunSuwakMuzyki or przesunSuwakEfektow back into the editor.
        const QSignalBlocker cicho(suwak);
        suwak->setValue(pozycja);
    }
    GlosnoscMuza->setEnabled(m_edycja.suwakMuzykiDostepny());
    GlosnoscEfekt->setEnabled(m_edycja.suwakEfektowDostepny());
    pokazListy();
}
