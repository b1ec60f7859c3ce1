/*
 * Routes each skin picture to its family's painter by group, and in a few groups by base name as
 * well; stateOf turns the picture's state text into the State that painters read.
 */
#include "families.h"

namespace skin {

State stateOf(const SkinPicture &picture)
{
    const QString &s = picture.state;
    // Over, Enabled and 2 all count as hover; anything unrecognised, the empty text included, is
    // Normal.
    if (s == u"Over" || s == u"Enabled" || s == u"2")
        return State::Over;
    if (s == u"Down")
        return State::Down;
    if (s == u"Disabled")
        return State::Disabled;
    return State::Normal;
}

QImage paintSkinPicture(const SkinPicture &picture)
{
    switch (picture.group) {
    case SkinGroup::FourStateButton:
        // Within four-state buttons, pRozwin alone is painted as a dialog control.
        if (picture.base == u"pRozwin")
            return paintDialogControl(picture);
        return paintButton(picture);
    case SkinGroup::StatisticsButton:
        return paintButton(picture);
    case SkinGroup::TwoStateButton:
    case SkinGroup::DeskPictureButton:
        return paintPictureButton(picture);
    case SkinGroup::ChoiceButton:
    case SkinGroup::Pointer:
        return paintCharacter(picture);
    case SkinGroup::Cup:
    case SkinGroup::Gauge:
        return paintGauge(picture);
    case SkinGroup::ClockThermometer:
        return paintClock(picture);
    case SkinGroup::EditionShared:
        // Every base starting with pTlo is a desk view; the rest of this group are misc pictures.
        if (picture.base.startsWith(u"pTlo"))
            return paintDeskView(picture);
        return paintMisc(picture);
    case SkinGroup::EditionOnly:
        if (picture.base == u"img")
            return paintExercise(picture);
        return paintMisc(picture);
    case SkinGroup::DeskPicture:
        return paintMisc(picture);
    case SkinGroup::Dialog:
        return paintDialog(picture);
    case SkinGroup::DialogControl:
        return paintDialogControl(picture);
    case SkinGroup::PageWindow:
        return paintPageWindow(picture);
    }
    // Reached only when the group matches none of the cases above; the picture is then left fully
    // transparent.
    return canvas(picture.size);
}

} // namespace skin
