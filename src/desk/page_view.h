#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// The embedded web page view of the page windows. The web library makes it
// (page_view_library.h loads that library on first use), so the program
// itself never links the web engine and a session that opens no page pays
// nothing for it.
class WidokStrony
{
public:
    virtual ~WidokStrony() = default;

    // The view's widget: a child of the window that asked for it, gone with it.
    virtual QWidget *kontrolka() = 0;
    // Opens a web address or a local page (a file: address). An address
    // that cannot be shown gives the view's own "no connection" page.
    virtual void nawiguj(const QUrl &adres) = 0;
    // Shows the "no connection" page for the address without trying it.
    virtual void pokazBrakPolaczenia(const QUrl &adres) = 0;
    // The address of the page shown (the one asked for, under the "no
    // connection" page too) and its title.
    virtual QUrl adres() const = 0;
    virtual QString tytul() const = 0;
    // Called when a page has loaded: true for the page itself, false for the
    // "no connection" page shown instead.
    virtual void poZaladowaniu(std::function<void(bool strona)> gotowe) = 0;
    // Right-button presses and releases never reach the page, so it shows
    // no context menu.
    virtual void bezPrawegoPrzycisku() = 0;
};

// The web library's one entry point, by this name: a new view as a child
// of `rodzic`.
using FabrykaWidokuStrony = WidokStrony *(*)(QWidget *rodzic);
inline constexpr char kFabrykaWidokuStrony[] = "kordela_utworz_widok_strony";
