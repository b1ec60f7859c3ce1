#pragma once

// Chooses the scale the desk is drawn at, before the application object
// exists (Qt reads its factor once, when that object is made): the largest
// that fits the desk on the primary screen, unless the system option says
// "original size" or the user set Qt's own factor (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS), which then wins. Takes the arguments Qt would.
void wybierzSkaleBiurka(int argc, char **argv);
