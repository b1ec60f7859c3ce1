#pragma once

#include "ui/window_keys.h"

#include <QDialog>
#include <QRect>

class QLabel;
class TfrmPictures;
class TSkrimButton;
class TVeltonButton;
class WidokStrony;

// How a page window is framed: its client size, the widths of its strips,
// its close picture and its title picture.
struct RamkaStrony
{
    RolaOkna rola;
    QSize rozmiar;
    int tytul, lewy, prawy, dol;
    QRect zamknij;
    const char16_t *obrazekTytulu;
    const char16_t *obrazekZamkniecia;
    // The help window's bottom strip: a corner picture at each end and a
    // middle picture between them.
    bool rogiDolu = false;
};

// A page window: borderless and modal, centred over the main window, a
// skinned frame around the page view; the title strip drags it and the
// close picture closes it. Without the web library the frame shows a note
// in the page's place.
class OknoStrony : public QDialog, public OknoKlawiszy
{
    Q_OBJECT

public:
    OknoStrony(const RamkaStrony &ramka, const TfrmPictures &obrazki, QWidget *wlasciciel);

    RolaOkna rolaOkna() const override { return m_ramka.rola; }
    // Opens a local page (its path with a "#" or "?" part) or a web address.
    void otworz(const QString &adres);

    // The page view (nullptr without the web library) and the frame's pictures.
    WidokStrony *WebBrowser = nullptr;
    QLabel *pTytul;
    TSkrimButton *bZamknij;
    QLabel *pLewy;
    QLabel *pPrawy;
    QWidget *panDol;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void ulozDol(const TfrmPictures &obrazki);

    RamkaStrony m_ramka;
};

class TfrmHelp : public OknoStrony
{
public:
    TfrmHelp(const TfrmPictures &obrazki, QWidget *wlasciciel);
};

class TfrmOProgramie : public OknoStrony
{
public:
    TfrmOProgramie(const TfrmPictures &obrazki, QWidget *wlasciciel);
};

class TfrmZrodla : public OknoStrony
{
public:
    TfrmZrodla(const TfrmPictures &obrazki, QWidget *wlasciciel);
};

// The newsletter page is the maker's: right clicks never reach it, so it
// shows no context menu.
class TfrmNewsletter : public OknoStrony
{
public:
    TfrmNewsletter(const TfrmPictures &obrazki, QWidget *wlasciciel);
};

// The page the update service asked to show this user at start-up: a
// framed window with the caption "Komunikat", the page on top and an OK
// button under it. Only https: pages are shown.
class TfrmKomunikatTargetowy : public QDialog, public OknoKlawiszy
{
    Q_OBJECT

public:
    TfrmKomunikatTargetowy(const TfrmPictures &obrazki, QWidget *wlasciciel);

    RolaOkna rolaOkna() const override { return RolaOkna::Komunikat; }

    // False, opening nothing, for an address that is not https:.
    bool otworz(const QString &adres);

    WidokStrony *wbStrona = nullptr;
    QLabel *pPasek;
    TVeltonButton *btnOK;

protected:
    void showEvent(QShowEvent *event) override;
};

// Shows the targeted message window modally when linkTarget is an https:
// address; true when it was shown.
bool PokazStroneStartowa(const TfrmPictures &obrazki, const QString &linkTarget, QWidget *wlasciciel);
