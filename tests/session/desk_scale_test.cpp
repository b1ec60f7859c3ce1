#include "session/desk_scale.h"

#include <gtest/gtest.h>

namespace {

struct Screen
{
    QSize freeArea;
    qreal scale;
};

class DeskScale : public ::testing::TestWithParam<Screen>
{
};

} // namespace

TEST_P(DeskScale, IsTheLargestTwentiethThatFitsTheDeskBetweenOneAndTwo)
{
    EXPECT_DOUBLE_EQ(skalaDlaEkranu(GetParam().freeArea), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DeskScale,
    ::testing::Values(Screen{{1920, 1080}, 1.40},  // 1.406: whole twentieths
                      Screen{{1920, 1040}, 1.35},  // a panel takes 40 pixels
                      Screen{{1280, 1024}, 1.25},  // the width decides
                      Screen{{1600, 900}, 1.15},
                      Screen{{2560, 1440}, 1.85},  // just below the 2× pictures
                      Screen{{2048, 1536}, 2.0},   // exactly twice the desk
                      Screen{{2047, 1536}, 1.95},  // one pixel short
                      Screen{{2560, 1600}, 2.0},
                      Screen{{3840, 2160}, 2.0},   // no more than the finest pictures
                      Screen{{1080, 1920}, 1.05},  // a screen turned upright
                      Screen{{1024, 768}, 1.0},
                      Screen{{1366, 728}, 1.0},    // smaller than the desk: its own size
                      Screen{{800, 600}, 1.0},
                      Screen{QSize(), 1.0}));      // no screen known

TEST(DeskScaleOnDenseScreen, QtsOwnFactorIsTakenOut)
{
    EXPECT_DOUBLE_EQ(czynnikDoSkaliEkranu(1.4, 1.0), 1.4);
    EXPECT_DOUBLE_EQ(czynnikDoSkaliEkranu(2.0, 2.0), 1.0);
    // A dense screen Qt doubles but the desk would not fit at twice its size.
    EXPECT_DOUBLE_EQ(czynnikDoSkaliEkranu(1.4, 2.0), 0.7);
    EXPECT_DOUBLE_EQ(czynnikDoSkaliEkranu(1.5, 0.0), 1.5);
}
