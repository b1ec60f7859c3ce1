/*
 * Loads two installed movies into the host at 900 × 600 and checks their grabbed frames by alpha
 * only. The blank movie must leave every pixel transparent after Play. The pause movie draws
 * nothing until "startuj" is called. After that call it must show an opaque centre and a visible
 * "karta" item. Depending on the PauseCase it then shows either a translucent veil in the corners
 * or a screen opaque everywhere.
 */
#include "installed_movie.h"

namespace {

// Pixels the movie drew anything on (the host's own background is clear).
int drawnPixels(const QImage &image)
{
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0;
    return drawn;
}

// Counts pixels with alpha 255; a frame opaque everywhere gives 900 × 600 = 540000, which the
// full-screen mode requires.
int opaquePixels(const QImage &image)
{
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) == 255;
    return opaque;
}

class BlankMovie : public InstalledMovie
{
};

TEST_F(BlankMovie, LoadsAndDrawsNothing)
{
    ASSERT_TRUE(load(QStringLiteral("EXERCISES/blank.swf"), {900, 600}));
    host.Play();

    const QImage image = frame();
    ASSERT_EQ(image.size(), QSize(900, 600));
    EXPECT_EQ(drawnPixels(image), 0);
}

struct PauseCase
{
    // The single argument passed to "startuj".
    const char *tryb;
    // True when corner alpha must lie strictly between 40 and 215, false when it must be 255.
    bool exerciseShowsThrough;
};

// Lets gtest print a case as the call it makes.
void PrintTo(const PauseCase &pause, std::ostream *out)
{
    *out << "startuj(\"" << pause.tryb << "\")";
}

class PauseScreen : public InstalledMovie, public ::testing::WithParamInterface<PauseCase>
{
};

TEST_P(PauseScreen, ShowsTheCardOverOrInsteadOfTheExercise)
{
    ASSERT_TRUE(load(QStringLiteral("EXERCISES/pause.swf"), {900, 600}));
    // Checked before "startuj", so the frame must still be fully transparent.
    EXPECT_EQ(drawnPixels(frame()), 0) << "the pause screen shows before it is started";

    host.call(QStringLiteral("startuj"), {QString::fromUtf8(GetParam().tryb)});

    const QImage image = frame();
    ASSERT_EQ(image.size(), QSize(900, 600));
    EXPECT_EQ(qAlpha(image.pixel(450, 300)), 255) << "the card in the middle is solid";
    // Points five pixels in from each edge: 894 and 594 are five short of the last column 899 and
    // the last row 599.
    const QPoint corners[] = {{5, 5}, {894, 5}, {5, 594}, {894, 594}};
    for (const QPoint corner : corners) {
        const int alpha = qAlpha(image.pixel(corner));
        if (GetParam().exerciseShowsThrough) {
            EXPECT_GT(alpha, 40) << "a veil dims the exercise";
            EXPECT_LT(alpha, 215) << "the exercise stays visible beneath";
        } else {
            EXPECT_EQ(alpha, 255) << "the pause screen hides the exercise";
        }
    }
    if (!GetParam().exerciseShowsThrough) {
        EXPECT_EQ(opaquePixels(image), 900 * 600);
    }
    ASSERT_NE(item("karta"), nullptr);
    EXPECT_TRUE(item("karta")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Modes, PauseScreen,
                         ::testing::Values(PauseCase{"0", true}, PauseCase{"1", false}),
                         [](const auto &info) { return info.param.exerciseShowsThrough ? "Veil" : "FullScreen"; });

} // namespace
