#pragma once

#include <QString>

#include <functional>

// The update window as the update's steps see it.
class OknoAktualizacjiPort
{
public:
    virtual ~OknoAktualizacjiPort() = default;

    // The status label.
    virtual void ustawAkcje(const QString &tekst) = 0;
    // The progress bar, while the download waits in an event loop.
    virtual void ustawPasek(int pozycja, int maksimum) = 0;
    // The bar while unpacking, which does not return to the event loop: the
    // window repaints and pauses briefly, taking no input.
    virtual void pokazRozpakowanie(int procent) = 0;
    // The cancel picture was clicked.
    virtual bool anulowano() const = 0;
};

// Opens the update window.
class OknaAktualizacjiPort
{
public:
    virtual ~OknaAktualizacjiPort() = default;

    // Shows the window modally with the label "sprawdzam wersję..." and the
    // bar at 0; half a second later it runs `przebieg` once and closes,
    // with OK when that returned true. True when it closed with OK.
    virtual bool PokazOknoAktualizacji(const std::function<bool(OknoAktualizacjiPort &okno)> &przebieg) = 0;
};
