#pragma once

#include <memory>

// One object for all who hold it: made for the first, gone with the last.
// Main thread only.
template <typename T, typename Make>
std::shared_ptr<T> sharedWhileHeld(std::weak_ptr<T> &current, Make make)
{
    std::shared_ptr<T> object = current.lock();
    if (!object) {
        object = make();
        current = object;
    }
    return object;
}
