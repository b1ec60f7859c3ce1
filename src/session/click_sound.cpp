/*
 * Keeps one registered click player in a function-local static; GrajKlikniecie calls it only when
 * one is set.
 */
#include "session/click_sound.h"

#include <utility>

namespace {

std::function<void()> &odtwarzacz()
{
    static std::function<void()> graj;
    return graj;
}

} // namespace

void ustawDzwiekKlikniecia(std::function<void()> graj)
{
    odtwarzacz() = std::move(graj);
}

void GrajKlikniecie()
{
    if (odtwarzacz())
        odtwarzacz()();
}
