#pragma once

#include "session/clock.h"

#include <QString>

// What the run control does to the desk (`TfrmBiurko`). The desk implements
// this port; the run control never reaches the desk's controls itself, and
// tests give it a recording fake.
//
// The desk reads the application state (`ekranBiurka`, `czyGraTrwa`, the
// current exercise, the current player) when it refreshes; the run control
// changes the state first and then asks for the refresh.

// The desk buttons whose enabled state the run follows.
enum class PrzyciskBiurka
{
    bDalej,
    bPauza,
    bOpcje,
    bUstawienia,
};

class PortBiurka
{
public:
    virtual ~PortBiurka() = default;

    // OdswiezBiurko: every control set for the current `ekranBiurka`,
    // including the pictures that bDalej wears on that screen.
    virtual void OdswiezBiurko() = 0;
    // PrzeksztaltujBiurko: the desk window's shape for the current screen.
    virtual void PrzeksztaltujBiurko() = 0;

    virtual void ustawPrzycisk(PrzyciskBiurka przycisk, bool wlaczony) = 0;

    // The clock face `imgZegar`, the clock text `lblZegar` and the
    // thermometer pictures; an empty member leaves its control as it is.
    virtual void pokazZegar(const WidokZegara &widok) = 0;

    // lUserBiurko, lUserBiurkoCien and lUserGra show the name, centred.
    virtual void pokazNazweGracza(const QString &nazwa) = 0;

    // The player list `lbListaGraczy`: a blank line " " appended; the line
    // equal to the name selected; the first line selected if there is one.
    virtual void dodajPustyWierszGraczy() = 0;
    virtual void zaznaczGracza(const QString &nazwa) = 0;
    virtual void zaznaczPierwszegoGracza() = 0;
    // The add-player action (bDodaj's click), as started by bDalej.
    virtual void dodajGracza() = 0;
    // The current player's statistics.
    virtual void PokazStatystyki() = 0;
    // The learning gauges of the current exercise.
    virtual void OdswiezBaterie() = 0;

    // The exercise list `lbListaGier`: its first line selected when it has
    // lines and none is selected; its click handler run (the selected
    // exercise becomes current and its description shows).
    virtual void zaznaczPierwszaGre() = 0;
    virtual void kliknijListeGier() = 0;

    // Accepting the exercise options panel opened from screen 2 or 3 (the
    // Next button on screens 4 and 5): compares, asks, stores and returns
    // to the screen it was opened from.
    virtual void ZamknijOpcjeCwiczenia() = 0;

    // Closes the program's main form (which asks its own question).
    virtual void zamknijProgram() = 0;
};
