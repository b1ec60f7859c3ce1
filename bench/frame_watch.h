#pragma once

#include <QHash>
#include <QRegion>
#include <QString>

#include <chrono>

struct xcb_connection_t;

// Watches a private display for a program's first painted frame: every
// top-level window gets a damage object as soon as it is created (before
// it can be mapped or drawn), and the frame counts as painted once one
// window has had at least the given area drawn into it. Qt's windows have
// no server-drawn background, so all damage is the program's own drawing.
class FrameWatch
{
public:
    explicit FrameWatch(const QString &display);
    ~FrameWatch();
    FrameWatch(const FrameWatch &) = delete;
    FrameWatch &operator=(const FrameWatch &) = delete;

    bool ready() const { return m_damageEvent >= 0; }

    // Waits until `area` pixels of one window have been painted; false when
    // `stillRunning` says the program has gone or the time runs out.
    template<typename Alive>
    bool waitForPaintedArea(qint64 area, std::chrono::milliseconds limit, Alive stillRunning)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (handlePendingEvents(area))
                return true;
            if (!stillRunning())
                return false;
            waitForEvents(std::chrono::milliseconds(20));
        }
        return false;
    }

private:
    bool handlePendingEvents(qint64 area);
    void waitForEvents(std::chrono::milliseconds limit);

    xcb_connection_t *m_connection = nullptr;
    int m_damageEvent = -1;
    QHash<quint32, QRegion> m_painted;
};
