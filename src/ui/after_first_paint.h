#pragma once

#include <functional>

class QWidget;

// Runs `step` once, at the event loop's first turn after `widget` has been
// painted for the first time (and so after that frame went to the screen).
// Work the first frame need not wait for (the sounds) starts there, instead
// of at the loop's first turn, which comes before the window system has
// asked for any paint.
void afterFirstPaint(QWidget *widget, std::function<void()> step);
