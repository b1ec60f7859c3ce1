/*
 * Stands in for the desk in tests of the run control: each call the control makes becomes one
 * short line in `events`, which take() hands over and empties, and `spy` sees each line as it is
 * added. The refresh line reads the screen number from the shared application state at the moment
 * of the call, so that state must outlive the desk.
 */
#pragma once

#include "session/app_state.h"
#include "session/desk_port.h"

#include <QStringList>

#include <functional>
#include <utility>

// A desk that notes what the run control asks of it, one short line each;
// `spy`, when set, sees every line as it is noted.
class RecordingDesk : public PortBiurka
{
public:
    explicit RecordingDesk(const StanAplikacji &state)
        : m_state(state)
    {
    }

    QStringList events;
    std::function<void(const QString &)> spy;

    // Notes the screen that is current when the refresh is asked for, as in "refresh 3" while
    // ekranBiurka holds 3.
    void OdswiezBiurko() override { note(QStringLiteral("refresh %1").arg(m_state.ekranBiurka)); }
    void PrzeksztaltujBiurko() override { note(QStringLiteral("reshape")); }
    void ustawPrzycisk(PrzyciskBiurka przycisk, bool wlaczony) override
    {
        // Indexed by the enumerator's integer value, so this order has to follow the order of
        // PrzyciskBiurka.
        static const QStringList names = {QStringLiteral("bDalej"), QStringLiteral("bPauza"), QStringLiteral("bOpcje"),
                                          QStringLiteral("bUstawienia")};
        note(names.at(int(przycisk)) + (wlaczony ? QStringLiteral(" on") : QStringLiteral(" off")));
    }
    void pokazZegar(const WidokZegara &widok) override
    {
        const QString face = widok.tarcza == TarczaZegara::pZegar ? QStringLiteral("[face]") : QStringLiteral("[empty]");
        // The text, when the view carries one, comes before the face with a space; with none the
        // line is just "clock [face]" or "clock [empty]".
        note(QStringLiteral("clock ") + (widok.tekst ? *widok.tekst + u' ' : QString()) + face);
    }
    void pokazNazweGracza(const QString &nazwa) override { note(QStringLiteral("name ") + nazwa); }
    void dodajPustyWierszGraczy() override { note(QStringLiteral("blank player line")); }
    void zaznaczGracza(const QString &nazwa) override { note(QStringLiteral("select player ") + nazwa); }
    void zaznaczPierwszegoGracza() override { note(QStringLiteral("select first player")); }
    void dodajGracza() override { note(QStringLiteral("add player")); }
    void PokazStatystyki() override { note(QStringLiteral("statistics")); }
    void OdswiezBaterie() override { note(QStringLiteral("gauges")); }
    void zaznaczPierwszaGre() override { note(QStringLiteral("select first exercise")); }
    void kliknijListeGier() override { note(QStringLiteral("exercise list click")); }
    void ZamknijOpcjeCwiczenia() override { note(QStringLiteral("accept options")); }
    void zamknijProgram() override { note(QStringLiteral("close program")); }

    // The lines noted since the last call.
    QStringList take() { return std::exchange(events, {}); }

private:
    void note(const QString &line)
    {
        // Appended before the spy runs, so a spy that reads `events` already finds this line
        // there.
        events.append(line);
        if (spy)
            spy(line);
    }

    const StanAplikacji &m_state;
};
