#pragma once

#include "session/settings_port.h"

#include <QFileInfo>
#include <QStringList>

#include <utility>

// What the system options dialog makes happen at once, noted one short line
// each ("load music sounds.swf", "music changeVolume(40)", "effects 30",
// "pointer 2", "voice 3", "backdrop"). `musicLoads` says whether a music
// movie loads; a call reaches the music only while one is loaded.
class RecordingSettings : public PortUstawien
{
public:
    QStringList events;
    bool musicLoads = true;
    bool musicLoaded = true;

    QStringList take() { return std::exchange(events, {}); }

    bool wczytajMuzyke(const QString &plik) override
    {
        events.append(QStringLiteral("load music ") + QFileInfo(plik).fileName());
        musicLoaded = musicLoads;
        return musicLoads;
    }
    bool wywolajMuzyke(const QString &funkcja, const QStringList &argumenty) override
    {
        events.append(QStringLiteral("music %1(%2)").arg(funkcja, argumenty.join(u',')));
        return musicLoaded;
    }
    void ustawGlosnoscEfektow(const QString &glosnosc) override { events.append(QStringLiteral("effects ") + glosnosc); }
    void ustawKursor(int nrKursora) override { events.append(QStringLiteral("pointer %1").arg(nrKursora)); }
    void zagrajProbkeGlosu(int postac) override { events.append(QStringLiteral("voice %1").arg(postac)); }
    void pokazDraperie() override { events.append(QStringLiteral("backdrop")); }
};
