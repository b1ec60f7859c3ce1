#pragma once

#include <QPixmap>

struct SkinPicture;

// What a window shows when the installation lacks a skin picture: a plain
// picture of the table's size, a button with its word on it ("pTak" says
// "Tak"), so that a damaged installation can still be used and closed.
// Null for other pictures (pointers, gauges, desk pictures) and for a
// picture whose size the table does not know.
QPixmap obrazekZastepczy(const SkinPicture &obrazek);
