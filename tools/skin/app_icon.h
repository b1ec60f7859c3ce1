#pragma once

#include <QImage>

namespace skin {

// The program's icon for menus and software centres, drawn for one square
// size: a light bulb on a chalkboard in a wooden frame, as on the desk's
// logo. Small sizes leave out the grain and the chalk so the bulb stays clear.
QImage paintAppIcon(int size);

} // namespace skin
