#include "content/skin_names.h"

#include <QHash>

#include <vector>

namespace {

// One row of the table: a base name with its size; numbered rows stand for
// base + first … base + last, padded to `digits`.
struct Row
{
    const char16_t *base;
    int width;
    int height;
    int first = -1;
    int last = -1;
    int digits = 1;
    QPoint hotSpot = {};
};

struct Group
{
    SkinGroup group;
    SkinStore store;
    std::vector<const char16_t *> states;
    std::vector<Row> rows;
};

// Sizes follow where each picture sits on the 1024 × 768 desk and in the
// dialogs (the controls take their size from their pictures).
std::vector<Group> table()
{
    return {
        {SkinGroup::FourStateButton, SkinStore::Skin, {u"", u"Over", u"Down", u"Disabled"}, {
            {u"pZmienUser", 160, 40},
            {u"pWybierzCw", 160, 40},
            {u"pOpcje", 160, 40},
            {u"pInfo", 24, 24},
            {u"pNauczyciel", 24, 24},
            {u"pUstawienia", 28, 28},
            {u"pPauza", 110, 36},
            {u"pDalej", 100, 44},
            {u"pStart", 100, 44},
            {u"pZamknij", 28, 28},
            {u"pMini", 28, 28},
            {u"pOk", 97, 27},
            {u"pAnuluj", 97, 27},
            {u"pDodaj", 96, 30},
            {u"pUsun", 96, 30},
            {u"pTak", 97, 27},
            {u"pNie", 97, 27},
            {u"pMinus", 24, 24},
            {u"pPlus", 24, 24},
            {u"pZaloguj", 100, 44},
            {u"pZmienCw", 160, 40},
            {u"pUstAktu", 83, 16},
            {u"pUstAktuReczna", 132, 16},
            // the close pictures of the web page windows, one size each
            {u"pZamknijPomoc", 24, 24},
            {u"pZamknijInfo", 18, 19},
            {u"pZamknijZrodla", 21, 24},
            // the drop-down buttons of the options dialog's two lists
            {u"pRozwin", 100, 21},
            {u"pLatwy", 76, 34},
            {u"pSredni", 76, 34},
            {u"pTrudny", 76, 34},
            {u"pUzytkownika", 112, 34},
            {u"pNauka", 104, 34},
        }},
        {SkinGroup::TwoStateButton, SkinStore::Skin, {u"", u"Over"}, {
            {u"pPrezentacja", 160, 56},
            {u"pZrodla", 120, 30},
            {u"pOlowek", 100, 100},
            // the arrows that move the player list's selection
            {u"pStrzalkaGora", 20, 20},
            {u"pStrzalkaDol", 20, 20},
        }},
        {SkinGroup::StatisticsButton, SkinStore::Skin, {u"", u"Over", u"Disabled"}, {
            {u"pStatyLatwy", 57, 22},
            {u"pStatySredni", 63, 22},
            {u"pStatyTrudny", 61, 22},
            {u"pStatyUzytkownika", 96, 22},
            {u"pStatyNauka", 60, 22},
        }},
        {SkinGroup::ChoiceButton, SkinStore::Skin, {u"", u"Disabled", u"Enabled"}, {
            {u"pProf", 48, 43, 1, 6},
            // the four pointer buttons differ in width: one row each
            {u"pKursor", 103, 24, 1, 1},
            {u"pKursor", 90, 24, 2, 2},
            {u"pKursor", 77, 24, 3, 3},
            {u"pKursor", 85, 24, 4, 4},
        }},
        {SkinGroup::DeskPictureButton, SkinStore::Skin, {u"1", u"2"}, {
            {u"imgMyszka", 120, 96},
            {u"imgWizytowka", 160, 96},
            {u"imgKD_OLD", 120, 96},
        }},
        {SkinGroup::Cup, SkinStore::Skin, {u""}, {
            {u"pPuchar", 44, 44, 1, 10},
        }},
        {SkinGroup::Gauge, SkinStore::Skin, {u""}, {
            {u"pBateriaGood", 172, 24},
            {u"pBateriaBad", 172, 24},
            {u"pBateriaGoodMaska", 172, 24},
            {u"pBateriaBadMaska", 172, 24},
            {u"pPucharGood", 28, 28, 0, 10},
            {u"pPucharBad", 28, 28, 0, 10},
            {u"pKropka", 17, 31, 1, 10},
        }},
        {SkinGroup::ClockThermometer, SkinStore::Skin, {u""}, {
            {u"pZegar", 84, 34},
            {u"pBezZegar", 84, 34},
            {u"pTermometr", 24, 204, 0, 2},
        }},
        {SkinGroup::DeskPicture, SkinStore::Skin, {u""}, {
            {u"pPobierzTlo", 461, 35},
            {u"pPobierzTloBez", 461, 35},
            {u"pOczkoTxt1", 44, 40},
            {u"pOczkoTxt2", 44, 40},
            {u"poczkoimg1", 44, 40},
            {u"poczkoimg2", 44, 40},
            {u"pPanelDolnyImg", 590, 36},
            {u"pTwojeOsiagnieciaNowy", 357, 80},
            {u"pTwojeOsiagnieciaStaty", 357, 80},
        }},
        {SkinGroup::EditionShared, SkinStore::Edition, {u""}, {
            {u"pLogo", 273, 64},
            {u"pTloIntro", 1024, 768},
            {u"pTloMenu", 1024, 768},
            {u"pTloGracz", 1024, 768},
            {u"pTloGra", 1024, 768},
            {u"pTloGraTN", 1024, 768},
            {u"pTloOpcje", 1024, 768},
        }},
        {SkinGroup::EditionOnly, SkinStore::Edition, {u""}, {
            // player modes by their Polish initials: S standard, U simplified
            {u"imgUserTrybS", 16, 16},
            {u"imgUserTrybU", 16, 16},
            {u"img", 350, 237, 1, 19, 2},
            // ImageList1: 0 standard mode, 1 simplified mode
            {u"ImageList1_", 16, 14, 0, 1},
        }},
        {SkinGroup::Dialog, SkinStore::Skin, {u""}, {
            {u"pTloDialogu", 456, 121},
            {u"pTloDodajGracza", 456, 252},
            {u"pTloOpcjiSystemowych", 610, 715},
            {u"pTloKoloru", 456, 286},
            // the update window and its cancel picture
            {u"pTloAktualizacji", 501, 200},
            {u"pAnulujAktualizacje", 18, 17},
        }},
        {SkinGroup::DialogControl, SkinStore::Skin, {u"", u"Disabled"}, {
            // check boxes and round choice marks: unchecked and checked
            {u"cbWybor", 17, 17},
            {u"cbWyborZaznaczony", 17, 17},
            {u"rbWybor", 17, 17},
            {u"rbWyborZaznaczony", 17, 17},
            // the volume sliders' knob and track
            {u"pSuwak", 11, 17},
            {u"pSuwakTor", 165, 17},
        }},
        {SkinGroup::Pointer, SkinStore::Skin, {u""}, {
            {u"CURSOR_", 32, 32, 1, 3, 1, QPoint(1, 1)},
        }},
        {SkinGroup::PageWindow, SkinStore::Skin, {u""}, {
            // the title strips, each the width of its window
            {u"pStronaTytulPomoc", 850, 39},
            {u"pStronaTytulOProgramie", 800, 30},
            {u"pStronaTytulZrodla", 636, 39},
            {u"pStronaTytulNewsletter", 748, 30},
            // side and bottom strips, stretched along the window's edges
            {u"pStronaBok", 15, 120},
            {u"pStronaDol", 120, 17},
            // the help window's bottom strip: two corners and the middle
            {u"pStronaDolLewy", 10, 10},
            {u"pStronaDolPrawy", 10, 10},
            {u"pStronaDolSrodek", 120, 10},
            // the targeted message window's strip under its page
            {u"pTloKomunikatu", 800, 76},
        }},
    };
}

QList<SkinPicture> expand(const std::vector<Group> &groups)
{
    QList<SkinPicture> pictures;
    for (const Group &g : groups) {
        for (const Row &row : g.rows) {
            const bool numbered = row.first >= 0;
            for (int n = numbered ? row.first : -1; n <= (numbered ? row.last : -1); ++n) {
                for (const char16_t *state : g.states) {
                    SkinPicture p;
                    p.base = QString::fromUtf16(row.base);
                    p.number = n;
                    p.state = QString::fromUtf16(state);
                    p.name = p.base
                             + (numbered ? QStringLiteral("%1").arg(n, row.digits, 10, QLatin1Char('0'))
                                         : QString())
                             + p.state;
                    p.size = QSize(row.width, row.height);
                    p.store = g.store;
                    p.group = g.group;
                    p.hotSpot = row.hotSpot;
                    pictures.append(p);
                }
            }
        }
    }
    return pictures;
}

} // namespace

const QList<SkinPicture> &skinPictures()
{
    static const QList<SkinPicture> all = expand(table());
    return all;
}

const SkinPicture *findSkinPicture(QStringView name)
{
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> byName;
        const QList<SkinPicture> &all = skinPictures();
        for (qsizetype i = 0; i < all.size(); ++i)
            byName.insert(all[i].name, i);
        return byName;
    }();
    const auto it = index.constFind(name.toString());
    return it == index.constEnd() ? nullptr : &skinPictures()[*it];
}

QString imageListIconName(int index)
{
    return QStringLiteral("ImageList1_%1").arg(index);
}
