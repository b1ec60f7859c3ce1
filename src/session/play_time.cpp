/*
 * Measures play time from a millisecond clock by keeping the start, the moment a pause began, and
 * the sum of finished pauses. While paused, sekundy counts only up to the pause's start.
 */
#include "session/play_time.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

CzasGry::CzasGry(Zegar zegar)
    : m_zegar(std::move(zegar))
{
    if (!m_zegar) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_zegar = [timer] { return timer->elapsed(); };
    }
}

void CzasGry::start()
{
    m_start = m_zegar();
    m_poczatekPauzy = -1;
    m_pauzy = 0;
}

void CzasGry::pauza()
{
    if (m_poczatekPauzy < 0)
        m_poczatekPauzy = m_zegar();
}

void CzasGry::wznow()
{
    if (m_poczatekPauzy < 0)
        return;
    m_pauzy += m_zegar() - m_poczatekPauzy;
    m_poczatekPauzy = -1;
}

int CzasGry::sekundy() const
{
    const qint64 koniec = m_poczatekPauzy >= 0 ? m_poczatekPauzy : m_zegar();
    const qint64 ms = std::max<qint64>(0, koniec - m_start - m_pauzy);
    // Rounds to the nearest second, so 1499 ms gives 1 and 1500 ms gives 2.
    return int(std::min<qint64>((ms + 500) / 1000, std::numeric_limits<int>::max()));
}
