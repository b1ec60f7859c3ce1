#pragma once

#include "content/skin_names.h"
#include "paint_kit.h"

#include <QImage>
#include <QList>
#include <QString>

// One painter per family of skin pictures; each draws the picture of a table
// entry at the entry's size.
namespace skin {

// The look asked for by a picture's state suffix.
State stateOf(const SkinPicture &picture);

QImage paintButton(const SkinPicture &picture);        // four-state and statistics buttons
QImage paintPictureButton(const SkinPicture &picture); // illustrated desk buttons
QImage paintDeskView(const SkinPicture &picture);      // the six desk views pTlo*
QImage paintGauge(const SkinPicture &picture);         // cups, batteries, preset marks
QImage paintClock(const SkinPicture &picture);         // clock panel and thermometer
QImage paintCharacter(const SkinPicture &picture);     // assistants and pointers
QImage paintExercise(const SkinPicture &picture);      // img01 … img19
QImage paintMisc(const SkinPicture &picture);          // logo, panels, icons
QImage paintDialog(const SkinPicture &picture);        // dialog backgrounds
QImage paintDialogControl(const SkinPicture &picture); // marks, sliders, drop-down buttons
QImage paintPageWindow(const SkinPicture &picture);    // frames of the web page windows

// Wood around, a paper sheet inside: the start of every dialog background.
QImage dialogSheet(const SkinPicture &picture, quint32 seed);
// The backgrounds of the system options dialog and of its colour picker.
QImage systemOptionsBackground(const SkinPicture &picture);
QImage colourPickerBackground(const SkinPicture &picture);

// The welcome picture of the edition (LANG/<language>/<edition>/start.jpg).
QImage paintWelcomePicture();

// The learning statistics table's trophy of sub-level step − 1 (LANG/pNN.png,
// step 1 … 10): a small bronze cup growing to a shining gold one with a star,
// and the step's number beside it.
QImage paintStatisticsTrophy(int step);

// The backdrop pictures of DRAPERIE/, by file name: "default.bmp" and the
// others the user may choose; each is a seamless tile.
struct Backdrop
{
    QString fileName;
    QImage image;
    // Only a backdrop with painted shapes gets a twin. One shaded pixel by
    // pixel from its units would be its own enlargement, which the program
    // makes itself (the soft light's twin would also take 15 MiB).
    bool twin = true;
};
QList<Backdrop> paintBackdrops();

// Chooses the family of the entry.
QImage paintSkinPicture(const SkinPicture &picture);

} // namespace skin
