#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringView>

// Every skin picture of the program by name: the vocabulary that windows use
// to take their pictures, the list the build-time generator draws, and the
// list the tests walk. Kept as data in one table.

// Which of the two picture stores holds a picture.
enum class SkinStore { Skin, Edition };

// The groups of pictures; each group gives its names the same state suffixes.
enum class SkinGroup {
    FourStateButton,   // "", "Over", "Down", "Disabled"
    TwoStateButton,    // "", "Over"
    StatisticsButton,  // "", "Over", "Disabled"
    ChoiceButton,      // assistants and pointers: "", "Disabled" (chosen), "Enabled" (hover)
    DeskPictureButton, // "1" normal, "2" hover and pressed
    Cup,               // learning cups pPuchar1..10
    Gauge,             // batteries, small cups, preset marks
    ClockThermometer,
    DeskPicture,       // the other single pictures of the desk
    EditionShared,     // edition pictures that the skin store answers for too
    EditionOnly,       // player-mode icons, exercise pictures, image list icons
    Dialog,            // the program's dialogs: backgrounds
    DialogControl,     // marks and sliders of the dialogs: "", "Disabled" (greyed)
    Pointer,           // the program's three mouse pointers
    PageWindow,        // the frames of the web page windows and the targeted message's strip
};

struct SkinPicture
{
    QString name;      // lookup name and file base name
    QString base;      // the name without number and state suffix
    int number = -1;   // for numbered sets (pPuchar3 → 3), else -1
    QString state;     // state suffix, empty for the normal picture
    QSize size;
    SkinStore store = SkinStore::Skin;
    SkinGroup group = SkinGroup::DeskPicture;
    QPoint hotSpot;    // pointers only: where the tip is
};

// Every picture, in table order.
const QList<SkinPicture> &skinPictures();

// The table's entry for a name (exact spelling), or nullptr.
const SkinPicture *findSkinPicture(QStringView name);

// Names of the image list's two player-mode icons: 0 standard, 1 simplified.
QString imageListIconName(int index);
