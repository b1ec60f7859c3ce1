/*
 * A TPortBiurka test double that turns each desk call into a short text line in `events`, so a
 * test can compare the calls the run control made, in order, with a list of strings. Each override
 * only builds its line and passes it to note, which appends it and then hands it to `spy`. A test
 * calls take to empty the list between steps.
 */
#pragma once

#include "app_state.h"
#include "desk_port.h"

#include <QStringList>

#include <functional>
#include <utility>

// A desk that notes what the run control asks of it, one short line each;
// `spy`, when set, sees every line as it is noted.
class RecordingDesk : public TPortBiurka
{
public:
    // Only a reference is kept, so the state must outlive the desk. Refresh lines show ekranBiurka
    // as it is at the moment of the call.
    explicit RecordingDesk(const StanAplikacji &state)
        : m_state(state)
    {
    }

    QStringList events;
    std::function<void(const QString &)> spy;

    void OdswiezBiurko() override { note(QStringLiteral("refresh %1").arg(m_state.ekranBiurka)); }
    void PrzeksztaltujBiurko() override { note(QStringLiteral("reshape")); }
    void UstawPrzycisk(TPrzyciskBiurka przycisk, bool wlaczony) override
    {
        // The list is indexed by the button's enum value, so its order must follow
        // TPrzyciskBiurka.
        static const QStringList names = {QStringLiteral("bDalej"), QStringLiteral("bPauza"), QStringLiteral("bOpcje"),
                                          QStringLiteral("bUstawienia")};
        note(names.at(int(przycisk)) + (wlaczony ? QStringLiteral(" on") : QStringLiteral(" off")));
    }
    void PokazZegar(const TWidokZegara &widok) override
    {
        const QString face = widok.tarcza == TTarczaZegara::pZegar ? QStringLiteral("[face]") : QStringLiteral("[empty]");
        // A clock with text notes "clock <text> [face]"; one without text notes only "clock
        // [face]" or "clock [empty]".
        note(QStringLiteral("clock ") + (widok.tekst ? *widok.tekst + u' ' : QString()) + face);
    }
    void PokazNazweGracza(const QString &nazwa) override { note(QStringLiteral("name ") + nazwa); }
    void DodajPustyWierszGraczy() override { note(QStringLiteral("blank player line")); }
    void ZaznaczGracza(const QString &nazwa) override { note(QStringLiteral("select player ") + nazwa); }
    void ZaznaczPierwszegoGracza() override { note(QStringLiteral("select first player")); }
    void DodajGracza() override { note(QStringLiteral("add player")); }
    void PokazStatystyki() override { note(QStringLiteral("statistics")); }
    void OdswiezBaterie() override { note(QStringLiteral("gauges")); }
    void ZaznaczPierwszaGre() override { note(QStringLiteral("select first exercise")); }
    void KliknijListeGier() override { note(QStringLiteral("exercise list click")); }
    void ZamknijOpcjeCwiczenia() override { note(QStringLiteral("accept options")); }
    void ZamknijProgram() override { note(QStringLiteral("close program")); }

    // The lines noted since the last call.
    QStringList take() { return std::exchange(events, {}); }

private:
    void note(const QString &line)
    {
        events.append(line);
        if (spy)
            spy(line);
    }

    const StanAplikacji &m_state;
};
