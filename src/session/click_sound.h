#pragma once

#include <functional>

// The one place where buttons play the click sound. The application registers
// how the sound is played; with nothing registered a click is silent.
void ustawDzwiekKlikniecia(std::function<void()> graj);
void GrajKlikniecie();
