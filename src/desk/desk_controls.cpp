/*
 * Creates, places, styles and connects the desk's controls, and loads the message movie.
 * utworzKontrolki builds every child in stacking order, ulozKontrolki gives each one its place and
 * size, ustawWyglad sets fonts, colours and the level tags, and polaczKontrolki wires the clicks.
 * Game actions go through m_sterowanie, and the other dialogs go through optional callbacks. Each
 * of these is checked when the click comes, so it may be set after wiring, and a null one makes
 * the click do nothing. The helpers in the unnamed namespace build fonts with fallback faces and
 * labels with transparent backgrounds.
 */
#include "desk/desk_window.h"

#include "platform/movie_host.h"
#include "session/app_state.h"
#include "session/desk_texts.h"
#include "session/options_panel.h"
#include "session/run_control.h"
#include "ui/drawn_list.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"
#include "ui/velton_button.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>

#include <utility>

namespace {

const QColor kKolorNapisow(219, 137, 84);  // 5540315 as 0x00BBGGRR
const QColor kTloOpisu(239, 234, 229);     // 15067887 as 0x00BBGGRR
const QColor kKolorNazwyGracza(0, 128, 0); // green over silver
const QColor kCienNazwyGracza(192, 192, 192);

// Both lists share this rectangle: its top left places them and its size sizes them.
const QRect kMiejsceListy(36, 154, 207, 353);
// The text view and the picture panel of the description share this size and one place.
const QSize kRozmiarOpisu(350, 355);
// The level labels' tabs over the preset strip: their height and paper.
constexpr int kTabEtykiety = 13;
const QColor kTabEtykiet(255, 248, 230);

// The desk's faces, each followed by faces of about its width for systems
// that lack it: a wider face would clip the names in the lists and labels.
QStringList rodzina(const QString &nazwa)
{
    // Any other face, such as "Verdana", gets DejaVu Sans as its only fallback.
    if (nazwa == u"Arial")
        return {nazwa, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")};
    if (nazwa == u"Tahoma")
        return {nazwa, QStringLiteral("DejaVu Sans Condensed")};
    return {nazwa, QStringLiteral("DejaVu Sans")};
}

// Sizes are in pixels, so the labels keep their size in the drawn layout whatever the screen's DPI
// setting.
QFont czcionka(const QString &nazwa, int piksele, bool pogrubiona)
{
    QFont font;
    font.setFamilies(rodzina(nazwa));
    font.setPixelSize(piksele);
    font.setBold(pogrubiona);
    return font;
}

// The text colour goes through the palette's WindowText role, which QLabel draws its text with.
QLabel *napis(QWidget *rodzic, const QFont &font, const QColor &kolor)
{
    auto *label = new QLabel(rodzic);
    // Names edited into the profile list by hand may hold markup: text only.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette paleta = label->palette();
    paleta.setColor(QPalette::WindowText, kolor);
    label->setPalette(paleta);
    return label;
}

// Top-left alignment keeps a picture at the label's corner when the label is larger than it.
QLabel *obrazek(QWidget *rodzic)
{
    auto *label = new QLabel(rodzic);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// Without auto-fill a plain QWidget does not paint its palette's Window colour.
void wypelnij(QWidget *panel, const QColor &kolor)
{
    panel->setAutoFillBackground(true);
    QPalette paleta = panel->palette();
    paleta.setColor(QPalette::Window, kolor);
    panel->setPalette(paleta);
}

} // namespace

void TfrmBiurko::utworzKontrolki()
{
    // Created bottom to top: a later control lies over an earlier one.
    lbListaGraczy = new ListaRysowana(ListaRysowana::Rodzaj::Gracze, this);
    lbListaGier = new ListaRysowana(ListaRysowana::Rodzaj::Cwiczenia, this);
    memOpisCw = new QTextBrowser(this);
    pnlOpisCw = new QWidget(this);
    imgOpisCw = obrazek(pnlOpisCw);
    lblPanelOpisImgNazwa = napis(pnlOpisCw, czcionka(QStringLiteral("Tahoma"), 13, true), Qt::black);
    // The scroll bar is a child of the desk, not of the text view, and is placed beside it in desk
    // coordinates.
    sbNotatnik = new QScrollBar(Qt::Vertical, this);
    panelNaglowekNotatnika = new QWidget(this);
    pTwojeOsiagniecia = obrazek(panelNaglowekNotatnika);
    bStatyLatwy = new TSkrimButton(panelNaglowekNotatnika);
    bStatySredni = new TSkrimButton(panelNaglowekNotatnika);
    bStatyTrudny = new TSkrimButton(panelNaglowekNotatnika);
    bStatyUzytkownika = new TSkrimButton(panelNaglowekNotatnika);
    bStatyNauka = new TSkrimButton(panelNaglowekNotatnika);
    bNauczyciel = new TSkrimButton(panelNaglowekNotatnika);

    panUserName = new QWidget(this);
    // The shadow is created first, so the name label lies over it; both use the same font.
    lUserBiurkoCien = napis(panUserName, czcionka(QStringLiteral("Tahoma"), 11, true), kCienNazwyGracza);
    lUserBiurko = napis(panUserName, czcionka(QStringLiteral("Tahoma"), 11, true), kKolorNazwyGracza);

    panDolny = new QWidget(this);
    pPanelDolnyImg = obrazek(panDolny);
    // The three bottom captions share one font and one colour.
    const QFont dolny = czcionka(QStringLiteral("Verdana"), 13, true);
    lUserGra = napis(panDolny, dolny, kKolorNapisow);
    lNazwaGry = napis(panDolny, dolny, kKolorNapisow);
    lPoziomGra = napis(panDolny, dolny, kKolorNapisow);

    panZegar = new QWidget(this);
    imgZegar = obrazek(panZegar);
    lblZegar = napis(panZegar, czcionka(QStringLiteral("Verdana"), 19, false), Qt::black);
    imgTermometr = obrazek(this);
    imgTermometrPod = obrazek(this);
    imgTermometrNad = obrazek(this);

    imgPuchar = obrazek(this);
    panBateriaBad = new QWidget(this);
    pBateriaBad = obrazek(panBateriaBad);
    pBateriaBadNad = obrazek(panBateriaBad);
    panBateriaGood = new QWidget(this);
    pBateriaGoodNad = obrazek(panBateriaGood);
    pBateriaGood = obrazek(panBateriaGood);
    panBateriaBadPuchar = obrazek(this);
    panBateriaGoodPuchar = obrazek(this);

    panPobierzOpcje = new QWidget(this);
    pPobierzOpcje = obrazek(panPobierzOpcje);
    // Each marker in pPobierz is a picture label on the preset strip, above the strip's own
    // picture.
    for (QLabel *&preset : pPobierz)
        preset = obrazek(panPobierzOpcje);
    const QFont etykieta = czcionka(QStringLiteral("Verdana"), 9, false);
    lblLatwy = napis(panPobierzOpcje, etykieta, kKolorNapisow);
    lblSredni = napis(panPobierzOpcje, etykieta, kKolorNapisow);
    lblTrudny = napis(panPobierzOpcje, etykieta, kKolorNapisow);

    // The buttons are created through pointers to their members, in the listed order, so a later
    // one lies above an earlier one.
    for (TSkrimButton **przycisk :
         {&pLogo, &bZmienUser, &bWybierzCw, &bOpcje, &bNauka, &bUzytkownika, &bLatwy, &bSredni, &bTrudny, &bStart,
          &bDalej, &bPauza, &bInfo, &bUstawienia, &bMyszka, &bOlowek, &bPokazZrodla, &bPrezentacja, &bKd1,
          &bWizytowka, &bMini, &bZamknij, &bDodaj, &bUsun, &bDodajEx, &bUsunEx, &bOczkotxtwybrany,
          &bOczkotxtniewybrany, &bOczkoimgwybrany, &bOczkoimgniewybrany})
        *przycisk = new TSkrimButton(this);
    // The arrow buttons and the message movie come last, which puts them above all the other
    // controls.
    fbUsersUp = new TVeltonButton(this);
    fbUsersDown = new TVeltonButton(this);
    sfWiadomosc = new MovieHost(this);
}

void TfrmBiurko::ulozKontrolki()
{
    setFixedSize(kSzerokosc, kWysokosc);
    // Several entries share a point, so those controls overlap exactly: the three thermometer
    // labels, bStart and bDalej, the eye buttons in pairs, the description text and panel, and
    // both lists. The preset strip goes to y = 689 - 13 = 676, so its tabs take the top 13 px.
    const std::pair<QWidget *, QPoint> miejsca[] = {
        {imgTermometr, {976, 448}}, {imgTermometrPod, {976, 448}}, {imgTermometrNad, {976, 448}},
        {bOczkotxtwybrany, {448, 576}}, {bOczkotxtniewybrany, {448, 576}},
        {bOczkoimgwybrany, {448, 620}}, {bOczkoimgniewybrany, {448, 620}},
        {panDolny, {179, 724}}, {bKd1, {873, 559}}, {panPobierzOpcje, {153, 689 - kTabEtykiety}}, {panZegar, {926, 39}},
        {bMyszka, {874, 276}}, {panBateriaBad, {268, 692}}, {bWizytowka, {17, 566}},
        {panBateriaGood, {493, 692}}, {bOlowek, {323, 263}}, {panBateriaBadPuchar, {239, 690}},
        {bInfo, {41, 738}}, {panBateriaGoodPuchar, {669, 690}}, {bUstawienia, {36, 708}},
        {bZmienUser, {326, 6}}, {bPauza, {782, 720}}, {bWybierzCw, {511, 6}}, {bDalej, {906, 712}},
        {bStart, {906, 712}}, {bOpcje, {682, 6}}, {pLogo, {5, 5}}, {bNauka, {424, 674}}, {bZamknij, {988, 10}},
        {bUzytkownika, {533, 674}}, {bMini, {957, 10}}, {bLatwy, {649, 674}}, {panUserName, {603, 140}},
        {bSredni, {729, 674}}, {memOpisCw, {509, 298}}, {pnlOpisCw, {509, 298}}, {bTrudny, {808, 674}},
        {lbListaGraczy, kMiejsceListy.topLeft()}, {lbListaGier, kMiejsceListy.topLeft()},
        {bPrezentacja, {313, 78}}, {bDodaj, {52, 524}}, {bPokazZrodla, {454, 39}}, {bUsun, {154, 524}},
        {bStatyLatwy, {5, 38}}, {fbUsersUp, {224, 159}}, {bStatySredni, {64, 38}}, {fbUsersDown, {224, 487}},
        {bStatyTrudny, {129, 38}}, {bDodajEx, {35, 515}}, {bStatyUzytkownika, {192, 38}}, {bUsunEx, {231, 545}},
        {bStatyNauka, {290, 38}}, {bNauczyciel, {326, 7}}, {imgPuchar, {447, 678}}, {panelNaglowekNotatnika, {502, 217}},
        {sfWiadomosc, {113, 170}},
    };
    // This loop only moves the controls; sizes are set below, and picture labels take their size
    // when their pictures are set.
    for (const auto &[kontrolka, miejsce] : miejsca)
        kontrolka->move(miejsce);

    for (ListaRysowana *lista : {lbListaGraczy, lbListaGier}) {
        // Both lists get the same size and font, so switching between them keeps the rows in
        // place.
        lista->resize(kMiejsceListy.size());
        lista->setFont(czcionka(QStringLiteral("Arial"), 17, false));
    }
    memOpisCw->resize(kRozmiarOpisu);
    pnlOpisCw->resize(kRozmiarOpisu);
    // The bar lies inside the text view's right edge: x = 509 + 339 = 848, and 848 + 11 = 859 =
    // 509 + 350. From y = 298 + 23 = 321 it runs 320 px down to 641, short of the view's bottom at
    // 653.
    sbNotatnik->setGeometry(memOpisCw->x() + 339, memOpisCw->y() + 23, 11, 320);
    // The picture starts 43 px down, under the title label at y 5.
    imgOpisCw->setGeometry(0, 43, 350, 237);
    lblPanelOpisImgNazwa->move(0, 5);
    panelNaglowekNotatnika->resize(357, 80);
    pTwojeOsiagniecia->setGeometry(0, 0, 357, 80);
    panUserName->resize(252, 18);
    panDolny->resize(590, 36);
    pPanelDolnyImg->setGeometry(0, 0, 590, 36);
    lUserGra->setGeometry(14, 8, 150, 20);
    lNazwaGry->setGeometry(170, 8, 270, 20);
    lPoziomGra->setGeometry(446, 8, 132, 20);
    // Right alignment keeps the level flush against the caption's right end whatever the level's
    // length.
    lPoziomGra->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panZegar->resize(84, 34);
    imgZegar->setGeometry(0, 0, 84, 34);
    lblZegar->setGeometry(13, 5, 57, 23);
    lblZegar->setAlignment(Qt::AlignCenter);
    panBateriaBad->resize(172, 24);
    panBateriaGood->resize(172, 24);
    sfWiadomosc->resize(138, 188);
    // The level labels stand on small paper tabs above the strip, between
    // the options window's bottom (675) and the strip's top.
    panPobierzOpcje->resize(470, kTabEtykiety + 35);
    // The strip's picture is pushed down by the tab height, which leaves its top 13 px to the
    // tabs.
    pPobierzOpcje->move(0, kTabEtykiety);
    for (std::size_t i = 0; i < pPobierz.size(); ++i)
        pPobierz[i]->move(lewaPresetu(int(i)), kTabEtykiety + 4);
}

void TfrmBiurko::ustawWyglad()
{
    // The panel gets the same paper colour as the text view's base, so both modes show one ground.
    wypelnij(pnlOpisCw, kTloOpisu);
    memOpisCw->setFrameShape(QFrame::NoFrame);
    memOpisCw->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memOpisCw->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view shows text only: no selection, no focus, no following links.
    memOpisCw->setTextInteractionFlags(Qt::NoTextInteraction);
    memOpisCw->setFocusPolicy(Qt::NoFocus);
    memOpisCw->setOpenLinks(false);
    // No interaction: a press falls through to the desk as on its picture.
    memOpisCw->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The viewport is a widget of its own and takes the mouse events itself, so it needs the
    // attribute too.
    memOpisCw->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont verdana;
    verdana.setFamilies(rodzina(QStringLiteral("Verdana")));
    // Unlike the pixel-sized control fonts, the description uses a point size.
    verdana.setPointSize(10);
    // This font applies to the HTML pages passed to setHtml wherever they set no font of their
    // own.
    memOpisCw->document()->setDefaultFont(verdana);
    QPalette paleta = memOpisCw->palette();
    // The Base role is what the text view's viewport paints behind the text.
    paleta.setColor(QPalette::Base, kTloOpisu);
    memOpisCw->setPalette(paleta);
    // Pages name their pictures relative to the installation ("./LANG/…").
    memOpisCw->setSearchPaths({m_stan.folderProgramu});

    lblLatwy->setText(QStringLiteral("Łatwy"));
    lblSredni->setText(QStringLiteral("Średni"));
    lblTrudny->setText(QStringLiteral("Trudny"));
    // Over the desk's dark rim the orange captions need a light ground.
    for (QLabel *label : {lblLatwy, lblSredni, lblTrudny}) {
        // napis made these labels translucent; these three lines undo that, so the palette's
        // Window colour fills them.
        label->setAttribute(Qt::WA_TranslucentBackground, false);
        label->setAttribute(Qt::WA_NoSystemBackground, false);
        label->setAutoFillBackground(true);
        QPalette paleta = label->palette();
        paleta.setColor(QPalette::Window, kTabEtykiet);
        label->setPalette(paleta);
        label->setContentsMargins(4, 0, 4, 0);
        label->setAlignment(Qt::AlignCenter);
        // adjustSize fits the width to the text plus the 4 px margins on each side; the height is
        // then forced to the 13 px tab.
        label->adjustSize();
        label->setFixedHeight(kTabEtykiety);
    }

    // The level buttons and the statistics buttons get tags 0 to 4 in the same order, so
    // poziomClick and bStatyClick receive the same index for the same level.
    const std::array<TSkrimButton *, kLiczbaPoziomow> poziomy = {bLatwy, bSredni, bTrudny, bUzytkownika, bNauka};
    const std::array<TSkrimButton *, kLiczbaPoziomow> statystyki = {bStatyLatwy, bStatySredni, bStatyTrudny,
                                                                    bStatyUzytkownika, bStatyNauka};
    for (int tag = 0; tag < kLiczbaPoziomow; ++tag) {
        poziomy[std::size_t(tag)]->setTag(tag);
        statystyki[std::size_t(tag)]->setTag(tag);
    }
    // The bottom caption strip starts hidden.
    panDolny->hide();
}

void TfrmBiurko::polaczKontrolki()
{
    // The pointer to member is called on m_sterowanie when the click comes. If m_sterowanie is
    // still null at that point, the click does nothing.
    const auto doSterowania = [this](TSkrimButton *przycisk, void (SterowanieGra::*akcja)()) {
        connect(przycisk, &TSkrimButton::clicked, this, [this, akcja] {
            if (m_sterowanie)
                (m_sterowanie->*akcja)();
        });
    };
    // These handlers play the click sound themselves, where their order wants
    // it; the logo plays none.
    for (TSkrimButton *sam : {bStart, bDalej, bPauza, bWybierzCw, bZamknij, bOpcje, pLogo})
        sam->setClickSound(false);
    doSterowania(bStart, &SterowanieGra::bStartClick);
    doSterowania(bDalej, &SterowanieGra::bDalejClick);
    doSterowania(bPauza, &SterowanieGra::bPauzaClick);
    doSterowania(bWybierzCw, &SterowanieGra::bWybierzCwClick);
    doSterowania(bZamknij, &SterowanieGra::bZamknijClick);

    for (TSkrimButton *poziom : {bLatwy, bSredni, bTrudny, bUzytkownika, bNauka})
        connect(poziom, &TSkrimButton::clicked, this, [this, poziom] { poziomClick(poziom->tag()); });
    for (TSkrimButton *staty : {bStatyLatwy, bStatySredni, bStatyTrudny, bStatyUzytkownika, bStatyNauka})
        connect(staty, &TSkrimButton::clicked, this, [this, staty] { bStatyClick(staty->tag()); });
    for (TSkrimButton *tekst : {bOczkotxtwybrany, bOczkotxtniewybrany})
        connect(tekst, &TSkrimButton::clicked, this, [this] { UstawWidokOpisu(0); });
    for (TSkrimButton *obraz : {bOczkoimgwybrany, bOczkoimgniewybrany})
        connect(obraz, &TSkrimButton::clicked, this, [this] { UstawWidokOpisu(1); });

    connect(bZmienUser, &TSkrimButton::clicked, this, &TfrmBiurko::bZmienUserClick);
    connect(bNauczyciel, &TSkrimButton::clicked, this, [this] {
        if (m_oknoNauczyciela)
            m_oknoNauczyciela();
    });
    // The plain buttons and the "Ex" buttons run the same handlers.
    for (TSkrimButton *dodaj : {bDodaj, bDodajEx})
        connect(dodaj, &TSkrimButton::clicked, this, &TfrmBiurko::bDodajClick);
    for (TSkrimButton *usun : {bUsun, bUsunEx})
        connect(usun, &TSkrimButton::clicked, this, &TfrmBiurko::bUsunClick);
    connect(fbUsersUp, &TVeltonButton::clicked, this, &TfrmBiurko::WybierzPoprzedni);
    connect(fbUsersDown, &TVeltonButton::clicked, this, &TfrmBiurko::WybierzNastepny);

    connect(lbListaGraczy, &ListaRysowana::klikniety, this, &TfrmBiurko::lbListaGraczyClick);
    // A double-click on a player acts as the Next button.
    connect(lbListaGraczy, &ListaRysowana::dwukrotnieKlikniety, this, [this] {
        if (m_sterowanie)
            m_sterowanie->bDalejClick();
    });
    connect(lbListaGier, &ListaRysowana::klikniety, this, &TfrmBiurko::PokazOpisCwiczenia);
    connect(lbListaGier, &ListaRysowana::dwukrotnieKlikniety, this, [this] {
        // The description is shown first because it sets nrCwiczenia from the selected row, which
        // the start then uses.
        PokazOpisCwiczenia();
        if (m_sterowanie)
            m_sterowanie->bStartClick();
    });
    // Moving the scroll bar redraws the statistics for its new value.
    connect(sbNotatnik, &QScrollBar::valueChanged, this, &TfrmBiurko::PokazStatystyki);

    connect(bMini, &TSkrimButton::clicked, this, &TfrmBiurko::bMiniClick);
    connect(bKd1, &TSkrimButton::clicked, this, &TfrmBiurko::bKd1Click);
    connect(bPrezentacja, &TSkrimButton::clicked, this, &TfrmBiurko::bPrezentacjaClick);
    connect(bWizytowka, &TSkrimButton::clicked, this, &TfrmBiurko::bWizytowkaClick);
    connect(pLogo, &TSkrimButton::clicked, this, &TfrmBiurko::pLogoClick);
    connect(bOpcje, &TSkrimButton::clicked, this, [this] {
        if (m_panelOpcji)
            m_panelOpcji->PokazOpcjeCwiczenia();
    });
    connect(bUstawienia, &TSkrimButton::clicked, this, [this] {
        if (m_oknoUstawien)
            m_oknoUstawien();
    });
    for (QLabel *znacznik : pPobierz) {
        // The markers are plain labels and emit no clicks, so their presses reach this window's
        // eventFilter instead.
        znacznik->installEventFilter(this);
        znacznik->setCursor(Qt::PointingHandCursor);
    }
    connect(bInfo, &TSkrimButton::clicked, this, &TfrmBiurko::bInfoClick);
    connect(bMyszka, &TSkrimButton::clicked, this, &TfrmBiurko::bMyszkaClick);
    connect(bOlowek, &TSkrimButton::clicked, this, &TfrmBiurko::bOlowekClick);
    connect(bPokazZrodla, &TSkrimButton::clicked, this, &TfrmBiurko::bPokazZrodlaClick);
}

void TfrmBiurko::wczytajWiadomosci()
{
    // The transparent mode lets the desk show through the parts of the movie that have no paint.
    sfWiadomosc->setWMode(QStringLiteral("Transparent"));
    sfWiadomosc->setAllowedFolder(m_stan.folderProgramu);
    // The movie comes from the exercise folder, while the allowed folder is the program folder.
    sfWiadomosc->LoadMovie(0, m_stan.folderCwiczen + QStringLiteral("wiadomosci.swf"));
    // Unlike the demo window, the edition number is sent as it is, not plus one.
    sfWiadomosc->call(QStringLiteral("SetTyp"), {QString::number(m_stan.nrEdycji)});
    // The service is asked once the desk is on screen: its answer comes later.
    pokazWiadomosc(m_stan.nowaWiadomosc);
    // Clicks are connected only after the movie is loaded and set up.
    connect(sfWiadomosc, &MovieHost::OnClick, this, &TfrmBiurko::sfWiadomoscClick);
}

void TfrmBiurko::pokazWiadomosc(bool czeka)
{
    // The movie receives "1" while a message waits and "0" otherwise.
    sfWiadomosc->call(QStringLiteral("SetCzyWiadomosc"), {czeka ? QStringLiteral("1") : QStringLiteral("0")});
}

void TfrmBiurko::sfWiadomoscClick()
{
    // A page opens only when the callback is set; the waiting sign is cleared in either case.
    if (m_otworzWiadomosc)
        otworzStrone(m_otworzWiadomosc());
    pokazWiadomosc(false);
}
