#pragma once

class QScreen;
class QWidget;

// The screen the window stands on, or the primary screen while it stands on
// none yet (before it is first shown).
QScreen *ekranOkna(const QWidget *okno);
