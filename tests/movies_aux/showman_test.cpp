/*
 * Plays the installed showman movie at 440 × 340 and checks the comment it shows after a game.
 * comment() makes the program's calls in order and ends with "startuj", and the comment starts
 * once Play is called. Tests then wait until the bubble is fully shown and inspect items by object
 * name, their scene rectangles and the grabbed frame. The text given to "set_teksty" is split at
 * '#' into "okrzyk" and the "dopisek" line beneath it. Parameterized tests place the character in
 * each corner, and a separate suite compares the eighteen faces by hash.
 */
#include "installed_movie.h"

#include <QCryptographicHash>

#include <set>

namespace {

const QString levelUpText = QStringLiteral("Super!#Wskakujesz poziom wyżej!");

// The item's opacity as it is drawn, its parents' included.
qreal shownOpacity(const QQuickItem *item)
{
    // Multiplies up the parent chain, with an invisible item counting as 0: a 0.5 item in a 0.5
    // parent gives 0.25, and any hidden ancestor gives 0.
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->isVisible() ? item->opacity() : 0;
    return opacity;
}

QRectF sceneRect(const QQuickItem *item)
{
    // Maps the item's own rectangle into scene coordinates, which match the frame's pixels and the
    // 440 × 340 movie rectangle.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

int drawnPixels(const QImage &image)
{
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0;
    return drawn;
}

class Showman : public InstalledMovie
{
protected:
    void SetUp() override
    {
        InstalledMovie::SetUp();
        ASSERT_TRUE(load(QStringLiteral("EXERCISES/showman.swf"), {440, 340}));
    }

    // The calls the program makes after a game, in its order.
    void comment(const QString &text, const QString &corner, const QString &tryb, const QString &character,
                 const QString &kind)
    {
        host.call(QStringLiteral("set_teksty"), {text});
        host.call(QStringLiteral("set_orient"), {corner});
        host.call(QStringLiteral("set_tryb"), {tryb});
        host.call(QStringLiteral("set_ruch"), {QStringLiteral("1")});
        host.call(QStringLiteral("set_face"), {character, kind});
        host.call(QStringLiteral("startuj"));
    }

    // Until the bubble has popped up to its full size.
    bool waitUntilShown() const
    {
        return waitFor([this] {
            // Exact comparisons with 1.0, so both the fade-in and the bubble's "skala" must end on
            // exactly 1.
            return shownOpacity(item("okrzyk")) == 1.0 && item("dymek")->property("skala").toReal() == 1.0;
        });
    }

    QString text(const char *name) const { return item(name)->property("text").toString(); }
};

TEST_F(Showman, SaysTheExclamationWithTheLevelMessageBelowIt)
{
    // Corner "0", tryb "1", character 2, kind 0: the full comment with the level message.
    comment(levelUpText, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"));
    host.Play();

    ASSERT_TRUE(waitUntilShown());
    EXPECT_EQ(text("okrzyk"), QStringLiteral("Super!"));
    EXPECT_EQ(text("dopisek"), QStringLiteral("Wskakujesz poziom wyżej!"));
    EXPECT_EQ(shownOpacity(item("dopisek")), 1.0);
    const QRectF exclamation = sceneRect(item("okrzyk"));
    const QRectF message = sceneRect(item("dopisek"));
    // The message's top lies at or below the exclamation's bottom, so the two never share a line.
    EXPECT_GE(message.top(), exclamation.bottom()) << "the level message is on a line of its own";
    EXPECT_EQ(qAlpha(frame().pixel(exclamation.center().toPoint())), 255) << "the text lies on the bubble";
}

TEST_F(Showman, ShowsNothingUntilItIsPlayed)
{
    comment(levelUpText, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"));
    // Without Play, 300 ms later the frame must still be empty.
    QTest::qWait(300);
    EXPECT_EQ(drawnPixels(frame()), 0);

    host.Play();
    ASSERT_TRUE(waitUntilShown());
    // More than 20000 of the 149600 pixels must be drawn once played.
    EXPECT_GT(drawnPixels(frame()), 20000);
}

TEST_F(Showman, ASimplifiedCommentSaysOnlyTheExclamation)
{
    // Tryb "0" shows only the exclamation; "dopisek" must end up with a drawn opacity of 0.
    comment(levelUpText, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"));
    host.Play();

    ASSERT_TRUE(waitUntilShown());
    EXPECT_EQ(text("okrzyk"), QStringLiteral("Super!"));
    EXPECT_EQ(shownOpacity(item("dopisek")), 0.0);
}

TEST_F(Showman, ArgumentsOutOfRangeStillGiveAComment)
{
    // Corner 9, tryb "x", character 7 and kind -1 all fall outside the tested values, yet the text
    // must still appear.
    comment(QStringLiteral("Brawo!"), QStringLiteral("9"), QStringLiteral("x"), QStringLiteral("7"), QStringLiteral("-1"));
    host.Play();

    ASSERT_TRUE(waitUntilShown());
    EXPECT_EQ(text("okrzyk"), QStringLiteral("Brawo!"));
}

struct Corner
{
    // The value passed to "set_orient".
    const char *code;
    // Whether the character is expected on the left half, and in top whether it is expected on the
    // top half.
    bool left;
    bool top;
};

void PrintTo(const Corner &corner, std::ostream *out)
{
    *out << "corner " << corner.code;
}

class ShowmanCorner : public Showman, public ::testing::WithParamInterface<Corner>
{
};

// The character stands in its corner and turns towards the exercise, the
// bubble lies on the inner side, and all of it stays inside the movie.
TEST_P(ShowmanCorner, StandsInItsCornerFacingTheExercise)
{
    comment(levelUpText, QString::fromUtf8(GetParam().code), QStringLiteral("1"), QStringLiteral("4"),
            QStringLiteral("1"));
    host.Play();
    ASSERT_TRUE(waitUntilShown());
    // The character's left edge must settle at 0 in a left corner and at 250 in a right one; the
    // wait allows it to arrive after the bubble is shown.
    ASSERT_TRUE(waitFor([this] { return sceneRect(item("postac")).left() == (GetParam().left ? 0.0 : 250.0); }))
        << "the character never reached its place";

    const QRectF character = sceneRect(item("postac"));
    const QRectF bubbleText = sceneRect(item("okrzyk")).united(sceneRect(item("dopisek")));
    const QRectF movie(0, 0, 440, 340);
    EXPECT_TRUE(movie.contains(character));
    // The text rectangle widened by 16 on each side and heightened by 15 above and below must
    // still fit in the movie.
    EXPECT_TRUE(movie.contains(bubbleText.adjusted(-16, -15, 16, 15)));
    EXPECT_EQ(character.center().x() < 220, GetParam().left);
    EXPECT_EQ(character.center().y() < 170, GetParam().top);
    // The bubble's text lies on the opposite half from the character, towards the exercise.
    EXPECT_EQ(bubbleText.center().x() > 220, GetParam().left);
    // "doLewej" is true exactly for a character in a right corner.
    EXPECT_EQ(item("asystent")->property("doLewej").toBool(), !GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Corners, ShowmanCorner,
                         ::testing::Values(Corner{"0", true, false}, Corner{"1", true, true},
                                           Corner{"2", false, true}, Corner{"3", false, false}),
                         [](const auto &info) { return std::string("corner") + info.param.code; });

// Every character draws each of its three expressions, and no two of the
// eighteen pictures are the same.
class ShowmanCharacters : public InstalledMovie
{
};

TEST_F(ShowmanCharacters, EachCharacterHasThreeExpressions)
{
    // A set of SHA-1 hashes: equal pictures collapse into one entry, so a size of 18 means all
    // eighteen differ.
    std::set<QByteArray> pictures;
    for (int character = 0; character < 6; ++character) {
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(testing::Message() << "character " << character << ", kind " << kind);
            // The movie is loaded afresh for every picture, so no state carries over from the
            // previous face.
            ASSERT_TRUE(load(QStringLiteral("EXERCISES/showman.swf"), {440, 340}));
            host.call(QStringLiteral("set_teksty"), {QStringLiteral("Brawo!")});
            host.call(QStringLiteral("set_tryb"), {QStringLiteral("0")});
            host.call(QStringLiteral("set_face"), {QString::number(character), QString::number(kind)});
            host.call(QStringLiteral("startuj"));
            host.Play();
            QQuickItem *figure = item("postac");
            ASSERT_NE(figure, nullptr);
            ASSERT_TRUE(waitFor([figure] { return figure->opacity() == 1.0; }));
            // Crops the frame to the figure's scene rectangle, so only the character is drawn and
            // hashed.
            const QImage picture = frame().copy(sceneRect(figure).toRect());
            EXPECT_GT(drawnPixels(picture), 12000);
            // Hashes the raw pixel buffer, including any padding at the end of each row.
            pictures.insert(QCryptographicHash::hash(
                QByteArray(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()),
                QCryptographicHash::Sha1));
        }
    }
    EXPECT_EQ(pictures.size(), 18u);
}

} // namespace
