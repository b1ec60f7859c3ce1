/*
 * Tests the backdrop code and the desk geometry. The in-place smoothing filter WygladzObraz is
 * checked against a written-out reference filter. Further tests cover the main window's rectangle
 * and full-screen choice per backdrop kind, and RysujDraperie for the colour, built-in pattern and
 * tiled-picture kinds. Picture tests write BMPs into a temporary DRAPERIE folder passed as the
 * folder argument; only the seam test reads installed files. The filter takes image, left, top,
 * height and width, height before width.
 */
#include "app/backdrop.h"

#include "session/desk_shape.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// KORDELA_INSTALL_ROOT is a build-time string macro; the adjacent literals join into one path
// ending in a slash, so file names are appended directly.
const QString kInstalledBackdrops = QStringLiteral(KORDELA_INSTALL_ROOT "/DRAPERIE/");
// How much more pixels may differ across a tile's edge than beside each
// other inside it: a cut through noise or grain shows as several times more.
constexpr double kSeamRatio = 1.75;

// The filter as written out: one channel at a time, each pixel reading its
// neighbours through a plain array; rows and columns in sweep order.
void referenceFilter(QImage &image, int left, int top, int height, int width)
{
    // Each channel is filtered in its own sweep over a fresh array, so a channel never reads
    // another channel's new values.
    for (int channel = 0; channel < 3; ++channel) {
        std::vector<std::vector<int>> a(static_cast<size_t>(height), std::vector<int>(static_cast<size_t>(width)));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const QRgb p = image.pixel(left + x, top + y);
                a[y][x] = channel == 0 ? qRed(p) : channel == 1 ? qGreen(p) : qBlue(p);
            }
        }
        // The outer ring is read but never written, so the rectangle's border keeps its pixels.
        for (int y = 1; y + 1 < height; ++y) {
            for (int x = 1; x + 1 < width; ++x) {
                // Weights are 1 for each pixel above, 2 left, 1 right, 2 below, 1 below-right, and
                // 0 for the centre and below-left, summing to 9. Left and above already hold this
                // sweep's results, and the division truncates.
                const int weighted = a[y - 1][x - 1] + a[y - 1][x] + a[y - 1][x + 1] + 2 * a[y][x - 1]
                                     + a[y][x + 1] + 2 * a[y + 1][x] + a[y + 1][x + 1];
                a[y][x] = weighted / 9;
            }
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Reading the whole colour and setting one channel keeps the other two as the
                // earlier channels left them.
                QColor c = image.pixelColor(left + x, top + y);
                if (channel == 0)
                    c.setRed(a[y][x]);
                else if (channel == 1)
                    c.setGreen(a[y][x]);
                else
                    c.setBlue(a[y][x]);
                image.setPixelColor(left + x, top + y, c);
            }
        }
    }
}

void saveBmp(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A fatal failure here returns only from saveBmp; the calling test goes on.
    ASSERT_TRUE(image.save(path, "BMP"));
}

bool allPixels(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is masked off, so only red, green and blue count.
            if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(PatternFilter, SweepsInPlaceWithTheWeightsOfTheFormula)
{
    // Red by hand: (1,1) = (9+0+18 + 2·45 + 90 + 2·36 + 72) div 9 = 351 div 9 = 39;
    // (2,1) reads the new 39 on its left: (0+18+27 + 2·39 + 0 + 2·72 + 81) div 9 = 348 div 9 = 38.
    // Green is 255 − red: 1944 div 9 = 216, then 1947 div 9 = 216. Blue is flat and stays.
    const int red[3][4] = {{9, 0, 18, 27}, {45, 200, 90, 0}, {255, 36, 72, 81}};
    QImage image(4, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgb(red[y][x], 255 - red[y][x], 100));
    }
    const QImage before = image;
    WygladzObraz(image, 0, 0, 3, 4);
    EXPECT_EQ(image.pixel(1, 1) & 0xFFFFFF, qRgb(39, 216, 100) & 0xFFFFFF);
    EXPECT_EQ(image.pixel(2, 1) & 0xFFFFFF, qRgb(38, 216, 100) & 0xFFFFFF);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Only (1,1) and (2,1) lie inside the border ring of a 3×4 rectangle; every other
            // pixel must stay as it was.
            if (y != 1 || x == 0 || x == 3) {
                EXPECT_EQ(image.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(PatternFilter, MatchesTheWrittenOutFilterOnARectangleAndLeavesTheRestAlone)
{
    QImage image(13, 9, QImage::Format_RGB32);
    // A fixed seed gives the same picture on every run.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
    }
    const QImage original = image;
    QImage expected = image;
    // With two passes, the second reads the first pass's output on both sides.
    for (int pass = 0; pass < 2; ++pass) {
        // Left 2, top 1, height 6, width 9 cover columns 2..10 and rows 1..6 of the 13×9 picture,
        // leaving untouched pixels on every side.
        referenceFilter(expected, 2, 1, 6, 9);
        WygladzObraz(image, 2, 1, 6, 9);
    }
    // Makes sure the reference changed something, so the equality below is not met trivially.
    ASSERT_NE(expected, original);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
}

// Pictures of another format, and rectangles reaching past the picture's
// edge, where the outside reads as black.
TEST(PatternFilter, OtherFormatsAndRectanglesReachingOutside)
{
    QImage rgb32(11, 8, QImage::Format_RGB32);
    QRandomGenerator random(3);
    for (int y = 0; y < rgb32.height(); ++y) {
        for (int x = 0; x < rgb32.width(); ++x)
            rgb32.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
    }
    // QRect(x, y, width, height): the first lies inside the 11×8 picture, the second reaches past
    // the right and bottom edges to column 14 and row 10, and the third reaches past the left and
    // top.
    const QRect rectangles[] = {{3, 2, 6, 5}, {6, 4, 9, 7}, {-2, -1, 6, 5}};
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_ARGB32}) {
        for (const QRect &r : rectangles) {
            SCOPED_TRACE(testing::Message() << format << " " << r.x() << "," << r.y());
            // The RGB888 and ARGB32 copies hold the same colours, so one expected picture serves
            // every format.
            QImage image = rgb32.convertToFormat(format);
            WygladzObraz(image, r.left(), r.top(), r.height(), r.width());

            // The expected result is the rectangle cut into a black-filled picture, filtered by
            // the reference and drawn back; the painter drops the parts outside the picture.
            QImage padded(r.size(), QImage::Format_RGB32);
            padded.fill(Qt::black);
            {
                QPainter painter(&padded);
                painter.drawImage(-r.topLeft(), rgb32);
            }
            referenceFilter(padded, 0, 0, r.height(), r.width());
            QImage expected = rgb32;
            {
                QPainter painter(&expected);
                painter.drawImage(r.topLeft(), padded);
            }
            for (int y = 0; y < expected.height(); ++y) {
                for (int x = 0; x < expected.width(); ++x)
                    ASSERT_EQ(image.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(PatternFilter, LeavesAUniformPictureAsItIs)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(123, 45, 67));
    const QImage before = image;
    // With weights summing to 9, each step gives 9v div 9 = v, so three passes change nothing.
    for (int pass = 0; pass < 3; ++pass)
        WygladzObraz(image, 0, 0, 30, 40);
    EXPECT_EQ(image, before);
}

TEST(MainWindowGeometry, TheDeskIsWholeWithOrWithoutPanels)
{
    struct Case
    {
        QSize screen;
        QRect workArea;  // the screen minus the desktop panels
        int kind;
        QSize current;
        bool fullScreen;
        QRect expected;
    };
    // In this table, full screen is expected exactly for kinds 1 to 4 on a work area under 800
    // pixels high, and the result is then the whole screen. Otherwise kinds 1 to 4 get the work
    // area's size at the origin, even with a panel at the top. The exception is the last case,
    // where a current size of zero height comes back unchanged.
    const Case cases[] = {
        {{1024, 768}, {0, 0, 1024, 728}, 3, {640, 480}, true, {0, 0, 1024, 768}},
        {{1024, 768}, {0, 0, 1024, 768}, 3, {640, 480}, true, {0, 0, 1024, 768}},
        {{1366, 768}, {0, 0, 1366, 728}, 1, {1, 1}, true, {0, 0, 1366, 768}},
        {{1280, 800}, {0, 0, 1280, 760}, 3, {640, 480}, true, {0, 0, 1280, 800}},
        {{1280, 800}, {0, 0, 1280, 800}, 3, {640, 480}, false, {0, 0, 1280, 800}},
        {{1280, 1024}, {0, 0, 1280, 984}, 4, {640, 480}, false, {0, 0, 1280, 984}},
        {{1920, 1080}, {0, 32, 1920, 1048}, 2, {1920, 1080}, false, {0, 0, 1920, 1048}},
        // Without a backdrop the desk is a window of its own and the main
        // window keeps its size.
        {{1024, 768}, {0, 0, 1024, 728}, 0, {1, 1}, false, {0, 0, 1, 1}},
        {{1920, 1080}, {0, 0, 1920, 1040}, 0, {1, 1}, false, {0, 0, 1, 1}},
        {{1920, 1080}, {0, 0, 1920, 1040}, 7, {1, 1}, false, {0, 0, 1, 1}},
        {{1920, 1080}, {0, 0, 1920, 1040}, 3, {300, 0}, false, {0, 0, 300, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2, work area height %3, kind %4")
                         .arg(c.screen.width())
                         .arg(c.screen.height())
                         .arg(c.workArea.height())
                         .arg(c.kind)
                         .toStdString());
        EXPECT_EQ(pelnyEkranDlaBiurka(c.screen, c.workArea, c.kind), c.fullScreen);
        EXPECT_EQ(GeometriaOknaGlownego(c.screen, c.workArea, c.kind, c.current), c.expected);
    }
}

TEST(Backdrop, KindsWithoutAPicture)
{
    const QSize screen(1024, 768);
    const Draperia none = RysujDraperie(0, 4, QString(), 0, screen, QString());
    // Kind 0 sets the 1×1 flag and shows no picture.
    EXPECT_TRUE(none.zmniejszDo1x1);
    EXPECT_FALSE(none.pokazObraz);

    // 0x00BBGGRR: the low byte is red.
    const Draperia colour = RysujDraperie(1, 4, QString(), 0x00336699, screen, QString());
    EXPECT_FALSE(colour.pokazObraz);
    EXPECT_FALSE(colour.zmniejszDo1x1);
    EXPECT_EQ(colour.tlo, QColor(0x99, 0x66, 0x33));
    // 8421504 is 0x808080, whose bytes are equal, so byte order does not matter: grey 128.
    EXPECT_EQ(KolorDraperii(8421504), QColor(0x80, 0x80, 0x80));

    // A kind that fla.set may hold but no version knows is no backdrop.
    const Draperia unknown = RysujDraperie(5, 4, QString(), 0x00336699, screen, QString());
    EXPECT_FALSE(unknown.pokazObraz);
    EXPECT_TRUE(unknown.zmniejszDo1x1);
    // An unknown kind leaves the background colour invalid and sets the 1×1 flag, as kind 0 does.
    EXPECT_FALSE(unknown.tlo.isValid());
}

TEST(Backdrop, StretchedToTheClientAreaWithoutACopyWhenItFits)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const qint64 data = picture.cacheKey();
    // An equal cache key means the returned image shares the picture's data when the size already
    // matches.
    EXPECT_EQ(RozciagnijDraperie(picture, QSize(64, 48)).cacheKey(), data);
    const QImage stretched = RozciagnijDraperie(picture, QSize(64, 40));
    EXPECT_EQ(stretched.size(), QSize(64, 40));
    // Otherwise the picture is scaled smoothly, ignoring the aspect ratio, here from 48 rows to
    // 40.
    EXPECT_EQ(stretched, picture.scaled(64, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

TEST(Backdrop, BuiltInPatternIsWhiteWhateverThePasses)
{
    for (int passes : {-1, 0, 4}) {
        const Draperia pattern = RysujDraperie(2, passes, QString(), 0, QSize(64, 48), QString());
        EXPECT_TRUE(pattern.pokazObraz);
        EXPECT_EQ(pattern.obraz.size(), QSize(64, 48));
        EXPECT_TRUE(allPixels(pattern.obraz, qRgb(255, 255, 255))) << passes;
    }
}

TEST(Backdrop, TileCoversTheWholeScreenCellByCell)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("DRAPERIE/"));
    // Each pixel encodes its position (red x, green 2y, both within 0..255), so a misplaced cell
    // shows as a mismatch.
    QImage tile(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, qRgb(x, 2 * y, 77));
    }
    saveBmp(tile, folder + QStringLiteral("default.bmp"));
    // Both files hold the tile, so kind 3, which takes default.bmp, and kind 4, which takes the
    // named file, draw alike.
    saveBmp(tile, folder + QStringLiteral("Mine.bmp"));

    for (int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        const Draperia backdrop = RysujDraperie(kind, 0, QStringLiteral("Mine.bmp"), 0, QSize(1024, 768), folder);
        EXPECT_TRUE(backdrop.pokazObraz);
        EXPECT_EQ(backdrop.tlo, QColor(Qt::black));
        const QImage &screen = backdrop.obraz;
        ASSERT_EQ(screen.size(), QSize(1024, 768));
        // Columns 0..5 and rows 0..7 of cells reach the screen; each seam
        // joins the tile's last column or row to its first.
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x)
                ASSERT_EQ(screen.pixel(x, y), tile.pixel(x % 200, y % 100)) << x << "," << y;
        }
        EXPECT_EQ(screen.pixel(199, 99), tile.pixel(199, 99));
        // 1000 mod 200 = 0 and 700 mod 100 = 0 give a cell's first pixel; 1023 and 767 below give
        // 23 and 67.
        EXPECT_EQ(screen.pixel(1000, 700), tile.pixel(0, 0));
        EXPECT_EQ(screen.pixel(1023, 767), tile.pixel(23, 67));
    }
}

// On a desk drawn large the backdrop is made in device pixels: the tile is
// enlarged to the scale, from its twin from 1.5 up, so nothing is stretched
// afterwards.
TEST(Backdrop, TileIsDrawnAtTheDesksScaleFromItsTwinWhereLarge)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("DRAPERIE/"));
    // Red on the left half, green on the right.
    QImage tile(10, 10, QImage::Format_RGB32);
    tile.fill(Qt::green);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 5; ++x)
            tile.setPixel(x, y, qRgb(255, 0, 0));
    }
    saveBmp(tile, folder + QStringLiteral("default.bmp"));
    QImage twin(20, 20, QImage::Format_RGB32);
    twin.fill(Qt::blue);
    twin.setPixel(19, 19, qRgb(255, 255, 0));
    saveBmp(twin, folder + QStringLiteral("default@2x.bmp"));

    const QImage at2 = RysujDraperie(3, 0, QString(), 0, QSize(40, 40), folder, 2).obraz;
    // At scale 2 the twin is used: its blue corner at (0,0) and its yellow (19,19) repeated at
    // (39,39).
    EXPECT_EQ(at2.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(at2.pixel(39, 39), qRgb(255, 255, 0)) << "the twin's pixels, one for one";
    // 1.85 is above 1.5, so the twin is used again.
    EXPECT_EQ(RysujDraperie(3, 0, QString(), 0, QSize(40, 40), folder, 1.85).obraz.pixel(0, 0), qRgb(0, 0, 255));

    // Below 1.5 the tile itself, enlarged: its halves meet at 7, not at 5.
    const QImage at1 = RysujDraperie(3, 0, QString(), 0, QSize(40, 40), folder, 1).obraz;
    const QImage at14 = RysujDraperie(3, 0, QString(), 0, QSize(40, 40), folder, 1.4).obraz;
    EXPECT_EQ(at1.pixel(5, 0), qRgb(0, 255, 0));
    // 5 × 1.4 = 7, so the enlarged red half covers pixels 0..6: pixel 5 is red and pixel 8 green,
    // while at scale 1 pixel 5 is already green.
    EXPECT_EQ(at14.pixel(5, 0), qRgb(255, 0, 0));
    EXPECT_EQ(at14.pixel(8, 0), qRgb(0, 255, 0));

    // A picture without a twin is enlarged from its own pixels at any scale.
    saveBmp(tile, folder + QStringLiteral("Mine.bmp"));
    // At scale 2 the red half is 10 pixels wide, so pixel 7, green at scale 1, is red.
    EXPECT_EQ(RysujDraperie(4, 0, QStringLiteral("Mine.bmp"), 0, QSize(40, 40), folder, 2).obraz.pixel(7, 0),
              qRgb(255, 0, 0));
}

TEST(Backdrop, MissingBrokenOrOutsidePictureGivesBlack)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("DRAPERIE/"));
    QImage bright(20, 20, QImage::Format_RGB32);
    bright.fill(Qt::yellow);
    // This file lies outside the DRAPERIE folder; the ../ and absolute-path names point to it.
    saveBmp(bright, dir.filePath(QStringLiteral("outside.bmp")));
    saveBmp(bright, folder + QStringLiteral("sub/inner.bmp"));
    QFile broken(folder + QStringLiteral("broken.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A BMP signature followed by bytes that cannot be decoded.
    broken.write("BM not a picture");
    broken.close();

    // Missing, undecodable, parent-relative, subfolder with either slash, absolute and empty names
    // all give a fully black picture of the screen's size that is still shown.
    const QString names[] = {QStringLiteral("missing.bmp"), QStringLiteral("broken.bmp"),
                             QStringLiteral("../outside.bmp"), QStringLiteral("sub/inner.bmp"),
                             QStringLiteral("sub\\inner.bmp"), dir.filePath(QStringLiteral("outside.bmp")),
                             QString()};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const Draperia backdrop = RysujDraperie(4, 0, name, 0, QSize(64, 48), folder);
        EXPECT_TRUE(backdrop.pokazObraz);
        EXPECT_EQ(backdrop.obraz.size(), QSize(64, 48));
        EXPECT_TRUE(allPixels(backdrop.obraz, qRgb(0, 0, 0)));
    }
    // A missing standard picture too.
    EXPECT_TRUE(allPixels(RysujDraperie(3, 0, QString(), 0, QSize(64, 48), folder).obraz, qRgb(0, 0, 0)));
}

// The generator's backdrops are tiled over the screen, so the pixels that
// meet across a tile's edge must differ about as little as neighbours do.
TEST(Backdrop, InstalledPicturesAre24BitSeamlessTiles)
{
    // Only .bmp files lying directly in the installed folder.
    const QStringList files = QDir(kInstalledBackdrops).entryList({QStringLiteral("*.bmp")}, QDir::Files);
    EXPECT_TRUE(files.contains(QStringLiteral("default.bmp")));
    EXPECT_GE(files.size(), 6);
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        QFile raw(kInstalledBackdrops + file);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        const QByteArray header = raw.read(30);
        // A BMP's bits-per-pixel field is the 16-bit value at byte 28 (the 14-byte file header
        // plus 14 bytes into the info header); its low byte is read.
        EXPECT_EQ(header.at(28), 24) << "bits per pixel";

        const QImage image(kInstalledBackdrops + file);
        ASSERT_FALSE(image.isNull());
        const int w = image.width();
        const int h = image.height();
        const auto difference = [&](QPoint a, QPoint b) {
            const QRgb p = image.pixel(a);
            const QRgb q = image.pixel(b);
            return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        };
        // Pixels meeting across an edge, against neighbours inside the
        // picture in the same direction.
        double alongRows = 0;
        double alongColumns = 0;
        double acrossColumns = 0;
        double acrossRows = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x + 1 < w; ++x)
                alongRows += difference({x, y}, {x + 1, y});
            // A wrapping pair: a row's last pixel against its first, as two tiles side by side
            // place them.
            acrossColumns += difference({w - 1, y}, {0, y});
        }
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y + 1 < h; ++y)
                alongColumns += difference({x, y}, {x, y + 1});
            acrossRows += difference({x, h - 1}, {x, 0});
        }
        // The mean is taken over the (w−1)·h horizontal neighbour pairs; the seam means below
        // divide by h and w pairs.
        const double typicalInRow = alongRows / ((w - 1.0) * h);
        const double typicalInColumn = alongColumns / (w * (h - 1.0));
        // The seam mean may reach 1.75 times the inside mean plus 1. An inside mean of 4 allows 8,
        // and the +1 keeps a near-flat picture from failing on a one-step seam.
        EXPECT_LE(acrossColumns / h, kSeamRatio * typicalInRow + 1)
            << "left and right edges; inside " << typicalInRow;
        EXPECT_LE(acrossRows / w, kSeamRatio * typicalInColumn + 1)
            << "top and bottom edges; inside " << typicalInColumn;
    }
}
