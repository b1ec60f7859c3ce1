#pragma once

#include "session/options_panel_port.h"

#include <QFileInfo>
#include <QStringList>

#include <utility>

// An options panel window that notes what the panel's logic asks of it, one
// short line each ("load opcje.swf", "call startuj(a,b)"); its movie answers
// "get_vars" with `reply`.
class RecordingOptionsPanel : public PortPaneluOpcji
{
public:
    QStringList events;
    QString reply;

    // The lines noted since the last call.
    QStringList take() { return std::exchange(events, {}); }

    void wczytajFilm(const QString &plik) override { events.append(QStringLiteral("load ") + QFileInfo(plik).fileName()); }
    QString wywolaj(const QString &funkcja, const QStringList &argumenty) override
    {
        events.append(QStringLiteral("call %1(%2)").arg(funkcja, argumenty.join(u',')));
        return funkcja == u"get_vars" ? reply : QString();
    }
    void odtworz() override { events.append(QStringLiteral("play")); }
    void pokazOkno(bool widoczne) override { events.append(widoczne ? QStringLiteral("show") : QStringLiteral("hide")); }
    void ustawFokusKlawiatury() override { events.append(QStringLiteral("focus keys")); }
};
