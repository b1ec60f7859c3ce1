/*
 * Gives each desk control its pictures from the skin store, in groups. Four-state buttons take
 * named sets, two-state buttons take a plain picture and a hover picture, one-picture buttons use
 * one image in every state, and plain labels are sized to their pictures. Both lists get a
 * background cut from the menu picture and the icons for the modes, and the player list gets a
 * lookup from a player's name to that player's mode. At the end every picture button is set
 * enabled.
 */
#include "desk/desk_window.h"

#include "session/app_state.h"
#include "ui/drawn_list.h"
#include "ui/picture_units.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"
#include "ui/velton_button.h"

#include <QLabel>

#include <utility>

namespace {

// A single picture on a label, which takes the picture's size.
void pokaz(QLabel *label, const QPixmap &obraz)
{
    label->setPixmap(obraz);
    // A null picture leaves the label at its old size.
    if (!obraz.isNull())
        label->resize(unitSize(obraz));
}

// A picture that can be clicked: the same picture in every state.
void jedenObraz(TSkrimButton *przycisk, const QPixmap &obraz)
{
    przycisk->setPictureEnabled(obraz);
    przycisk->setPictureOver(obraz);
    przycisk->setPictureDown(obraz);
    przycisk->setPictureDisabled(obraz);
}

// Two-state sets: the hover picture also while pressed, no disabled picture.
void dwaObrazy(TSkrimButton *przycisk, const QPixmap &zwykly, const QPixmap &nad)
{
    przycisk->setPictureEnabled(zwykly);
    przycisk->setPictureOver(nad);
    // No disabled picture is set, so these buttons keep whatever disabled picture they had.
    przycisk->setPictureDown(nad);
}

} // namespace

void TfrmBiurko::ustawObrazki()
{
    const TfrmPictures &o = m_obrazki;
    const std::pair<TSkrimButton *, const char16_t *> czterostanowe[] = {
        {bZmienUser, u"pZmienUser"}, {bWybierzCw, u"pWybierzCw"}, {bOpcje, u"pOpcje"}, {bLatwy, u"pLatwy"},
        {bSredni, u"pSredni"}, {bTrudny, u"pTrudny"}, {bUzytkownika, u"pUzytkownika"}, {bNauka, u"pNauka"},
        {bStart, u"pStart"}, {bDalej, u"pDalej"}, {bPauza, u"pPauza"}, {bInfo, u"pInfo"},
        {bUstawienia, u"pUstawienia"}, {bMini, u"pMini"}, {bZamknij, u"pZamknij"}, {bDodaj, u"pDodaj"},
        {bUsun, u"pUsun"}, {bDodajEx, u"pPlus"}, {bUsunEx, u"pMinus"},
    };
    for (const auto &[przycisk, nazwa] : czterostanowe)
        przycisk->setPictures(o, QString::fromUtf16(nazwa));

    const std::pair<TSkrimButton *, const char16_t *> dwustanowe[] = {
        {bPrezentacja, u"pPrezentacja"}, {bPokazZrodla, u"pZrodla"}, {bOlowek, u"pOlowek"}};
    for (const auto &[przycisk, nazwa] : dwustanowe) {
        const QString n = QString::fromUtf16(nazwa);
        // For example "pOlowek" and "pOlowekOver".
        dwaObrazy(przycisk, o.picture(n), o.picture(n + QStringLiteral("Over")));
    }
    const std::pair<TSkrimButton *, const char16_t *> obrazkowe[] = {
        {bKd1, u"imgKD_OLD"}, {bMyszka, u"imgMyszka"}, {bWizytowka, u"imgWizytowka"}};
    for (const auto &[przycisk, nazwa] : obrazkowe) {
        const QString n = QString::fromUtf16(nazwa);
        // For example "imgMyszka1" as the plain picture and "imgMyszka2" as the hover picture.
        dwaObrazy(przycisk, o.picture(n + u'1'), o.picture(n + u'2'));
    }

    const std::pair<TSkrimButton *, const char16_t *> statystyki[] = {
        {bStatyLatwy, u"pStatyLatwy"}, {bStatySredni, u"pStatySredni"}, {bStatyTrudny, u"pStatyTrudny"},
        {bStatyUzytkownika, u"pStatyUzytkownika"}, {bStatyNauka, u"pStatyNauka"}};
    bNauczyciel->setPictures(o, QStringLiteral("pNauczyciel"));
    bNauczyciel->setEnabledState(true);
    bNauczyciel->setToolTip(QStringLiteral("Postępy klasy (F9)"));
    for (const auto &[przycisk, nazwa] : statystyki) {
        const QString n = QString::fromUtf16(nazwa);
        przycisk->setPictures(o, n);
        // The pressed picture is replaced by the plain one, so a statistics button does not change
        // while it is held down.
        przycisk->setPictureDown(o.picture(n));
    }

    const std::pair<TSkrimButton *, const char16_t *> oczka[] = {
        {bOczkotxtwybrany, u"pOczkoTxt2"}, {bOczkotxtniewybrany, u"pOczkoTxt1"},
        {bOczkoimgwybrany, u"poczkoimg2"}, {bOczkoimgniewybrany, u"poczkoimg1"}, {pLogo, u"pLogo"}};
    for (const auto &[przycisk, nazwa] : oczka)
        jedenObraz(przycisk, o.picture(QString::fromUtf16(nazwa)));

    fbUsersUp->setPictureOff(o.picture(QStringLiteral("pStrzalkaGora")));
    fbUsersUp->setPictureOn(o.picture(QStringLiteral("pStrzalkaGoraOver")));
    fbUsersDown->setPictureOff(o.picture(QStringLiteral("pStrzalkaDol")));
    fbUsersDown->setPictureOn(o.picture(QStringLiteral("pStrzalkaDolOver")));

    const std::pair<QLabel *, const char16_t *> pojedyncze[] = {
        {imgTermometr, u"pTermometr0"}, {imgTermometrNad, u"pTermometr1"}, {imgTermometrPod, u"pTermometr2"},
        {pBateriaBad, u"pBateriaBad"}, {pBateriaGood, u"pBateriaGood"}, {pBateriaBadNad, u"pBateriaBadMaska"},
        {pBateriaGoodNad, u"pBateriaGoodMaska"}, {imgZegar, u"pBezZegar"}, {pPanelDolnyImg, u"pPanelDolnyImg"},
        {pTwojeOsiagniecia, u"pTwojeOsiagnieciaNowy"}, {pPobierzOpcje, u"pPobierzTloBez"},
    };
    for (const auto &[label, nazwa] : pojedyncze)
        pokaz(label, o.picture(QString::fromUtf16(nazwa)));
    for (QLabel *znacznik : pPobierz)
        znacznik->resize(o.picture(QStringLiteral("pKropka1")).size());
    for (QLabel *puchar : {imgPuchar, panBateriaBadPuchar, panBateriaGoodPuchar})
        puchar->resize(puchar == imgPuchar ? QSize(44, 44) : QSize(28, 28));

    // The lists lie on the paper of the view pictures: their background is
    // that paper, cut from the view at the list's place.
    const QList<QPixmap> ikony = o.imageList();
    for (ListaRysowana *lista : {lbListaGraczy, lbListaGier}) {
        // The background is cut when the lambda is called, at the list's geometry at that time, so
        // it follows the list if the list moves.
        lista->ustawTlo([this, lista] {
            return m_obrazki.picture(QStringLiteral("pTloMenu")).copy(lista->geometry());
        });
        lista->ustawIkonyTrybow(ikony);
    }
    // With no modes stored, or a name not in the list, there is no mode. value(i) gives an empty
    // string when the modes list is shorter than the names list.
    lbListaGraczy->ustawTrybGracza([this](const QString &nazwa) -> std::optional<QString> {
        const TGracze &gracze = m_stan.gracze;
        if (gracze.trybyGraczy.isEmpty())
            return std::nullopt;
        const qsizetype i = gracze.nazwyGraczy.indexOf(nazwa);
        return i < 0 ? std::nullopt : std::optional<QString>(gracze.trybyGraczy.value(i));
    });

    // Every picture button starts enabled, showing its enabled picture.
    for (TSkrimButton *przycisk : findChildren<TSkrimButton *>())
        przycisk->setEnabledState(true);
}

