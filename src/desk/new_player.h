#pragma once

#include <QString>

// What the add-player dialog answered with OK: the name and the mode
// (0 standard, 1 simplified).
struct NowyGracz
{
    QString nazwa;
    int tryb = 0;
};
