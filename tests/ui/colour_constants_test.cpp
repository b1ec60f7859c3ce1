#include "options/system_options.h"
#include "session/bgr_colour.h"
#include "session/clock.h"
#include "ui/edition_picture_store.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

// Every colour the program takes as 0x00BBGGRR, with the colour a reader of
// that value expects on screen: the blue byte is the high one.
struct StoredColour
{
    const char *name;
    int bgr;
    QColor seen;
};

const StoredColour kStoredColours[] = {
    {"calm clock text, dark blue", kKolorZegaraSpokojny, QColor(40, 25, 191)},
    {"hurried clock text, red", kKolorZegaraPospiech, QColor(255, 0, 0)},
    {"default backdrop colour, mid grey", TOpcjeSystemowe().koldrap, QColor(128, 128, 128)},
    {"image list background, blue-grey", TfrmPicturesPA::kImageListBackground, QColor(0xF4, 0xF4, 0xFB)},
    {"high byte beyond the colour is ignored", 0x7F00FF00, QColor(0, 255, 0)},
};

TEST(ColourConstants, EveryStoredColourReadsBlueFromItsHighByte)
{
    for (const StoredColour &colour : kStoredColours)
        EXPECT_EQ(kolorBGR(colour.bgr), colour.seen) << colour.name;
}

} // namespace
