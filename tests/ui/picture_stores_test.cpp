// The two picture stores over real PNG files in a temporary installation.
#include "ui/edition_picture_store.h"
#include "ui/skin_picture_store.h"

#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PictureStores : public ::testing::Test
{
protected:
    // Each test writes into SKIN and SKIN/mi under a fresh temporary folder, which goes away with
    // the fixture.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("SKIN/mi")));
    }

    QString skinFolder() const { return m_dir.path() + QStringLiteral("/SKIN/"); }
    QString editionFolder() const { return m_dir.path() + QStringLiteral("/SKIN/mi/"); }

    static void writePicture(const QString &folder, const QString &name, QSize size, QColor colour = Qt::red)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(folder + name + QStringLiteral(".png"), "PNG"));
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(PictureStores, PicturesAreReadOnFirstUseAndKept)
{
    writePicture(skinFolder(), QStringLiteral("pOk"), QSize(97, 27));
    TfrmPicturesPA edition;
    // The skin store gets the edition store at construction and its folder only afterwards, as in
    // every test here.
    TfrmPictures skin(edition);
    skin.setFolder(skinFolder());

    const QRgb red = QColor(Qt::red).rgba();
    EXPECT_EQ(skin.picture(QStringLiteral("pOk")).toImage().pixel(40, 13), red);
    // With its file gone, the second read can only come from what the first read kept.
    ASSERT_TRUE(QFile::remove(skinFolder() + QStringLiteral("pOk.png")));
    EXPECT_EQ(skin.picture(QStringLiteral("pOk")).toImage().pixel(40, 13), red);

    // a new folder forgets what was kept
    skin.setFolder(skinFolder());
    // Setting the folder again, even to the same one, drops what was kept, so the deleted file can
    // no longer give red.
    EXPECT_NE(skin.picture(QStringLiteral("pOk")).toImage().pixel(40, 13), red);
}

// A view's background is 3 MiB decoded: the store does not keep it, so the
// views not on screen cost nothing; whoever shows it holds it.
TEST_F(PictureStores, ViewSizedPicturesAreNotKept)
{
    // 1024 × 768 pixels at 4 bytes each is 3,145,728 bytes, the 3 MiB above.
    writePicture(skinFolder(), QStringLiteral("pWidok"), QSize(1024, 768));
    TfrmPicturesPA edition;
    TfrmPictures skin(edition);
    skin.setFolder(skinFolder());

    const QPixmap shown = skin.picture(QStringLiteral("pWidok"));
    ASSERT_EQ(shown.size(), QSize(1024, 768));
    EXPECT_EQ(shown.toImage().pixel(500, 400), QColor(Qt::red).rgba());
    ASSERT_TRUE(QFile::remove(skinFolder() + QStringLiteral("pWidok.png")));
    // A second request after the file is gone gives a different pixmap, so nothing was kept; the
    // copy in shown stays usable because the caller holds it.
    EXPECT_NE(skin.picture(QStringLiteral("pWidok")).cacheKey(), shown.cacheKey());
}

// On a screen drawn at 1.5 or more the store gives a picture's "@2x" twin,
// at the same size in units; elsewhere the picture, even where a twin is.
// (ctest runs this at 1 and at 2.)
TEST_F(PictureStores, LargeScreensGetTheTwinAtTheSameSizeInUnits)
{
    writePicture(skinFolder(), QStringLiteral("pOk"), QSize(97, 27), Qt::red);
    writePicture(skinFolder(), QStringLiteral("pOk@2x"), QSize(194, 54), Qt::green);
    writePicture(skinFolder(), QStringLiteral("pAnuluj"), QSize(97, 27), Qt::blue);
    TfrmPicturesPA edition;
    TfrmPictures skin(edition);
    skin.setFolder(skinFolder());
    // The same threshold the store applies, read from the application's ratio.
    const bool large = qApp->devicePixelRatio() >= 1.5;

    const QPixmap ok = skin.picture(QStringLiteral("pOk"));
    // The 194 by 54 twin at ratio 2 measures 97 by 27 units, the size of the plain picture.
    EXPECT_EQ(ok.deviceIndependentSize(), QSizeF(97, 27));
    EXPECT_EQ(ok.toImage().pixel(0, 0), QColor(large ? Qt::green : Qt::red).rgba());
    // Without a twin the picture itself, enlarged when drawn.
    const QPixmap cancel = skin.picture(QStringLiteral("pAnuluj"));
    EXPECT_EQ(cancel.size(), QSize(97, 27));
    EXPECT_EQ(cancel.devicePixelRatio(), 1);
}

// A damaged installation still shows its buttons and dialogs: a missing
// picture of the table becomes a plain one of its size, a button with its
// word on it. Pointers and the rest stay empty.
TEST_F(PictureStores, MissingButtonsAndDialogsGetAPlainPictureOfTheirSize)
{
    TfrmPicturesPA edition;
    TfrmPictures skin(edition);
    skin.setFolder(skinFolder());
    // No files are written in this test, so these sizes come from the table, not from disk.
    EXPECT_EQ(skin.picture(QStringLiteral("pTak")).size(), QSize(97, 27));
    EXPECT_EQ(skin.picture(QStringLiteral("pTloDialogu")).size(), QSize(456, 121));
    const QImage yes = skin.picture(QStringLiteral("pTak")).toImage();
    // (48, 13) is the middle of a 97 by 27 button and (3, 13) is near its left edge; different
    // colours there mean something was drawn in the middle.
    EXPECT_NE(yes.pixel(48, 13), yes.pixel(3, 13)) << "a word in the middle of the button";
    EXPECT_TRUE(skin.picture(QStringLiteral("CURSOR_1")).isNull()) << "a square is no pointer";
}

TEST_F(PictureStores, NamesWithoutAReadablePictureGiveNoPicture)
{
    writePicture(skinFolder(), QStringLiteral("pOk"), QSize(4, 4));
    writePicture(m_dir.path() + u'/', QStringLiteral("poza"), QSize(4, 4));
    QFile damaged(skinFolder() + QStringLiteral("pZly.png"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x89PNG\r\n\x1a\n not really a picture");
    damaged.close();

    TfrmPicturesPA edition;
    TfrmPictures skin(edition);
    // With no folder set, the red file on disk must not be found.
    EXPECT_FALSE(skin.picture(QStringLiteral("pOk")).toImage().pixel(0, 13) == QColor(Qt::red).rgba())
        << "no folder set yet";
    skin.setFolder(skinFolder());
    // Each name fails for its own reason: no file, a file with only the PNG signature, a path out
    // of the folder to a real picture, an empty name, a name with its extension, and a space
    // inside the name.
    const QString names[] = {QStringLiteral("pBrak"), QStringLiteral("pZly"), QStringLiteral("../poza"),
                             QStringLiteral(""), QStringLiteral("pOk.png"), QStringLiteral("p Ok")};
    for (const QString &name : names)
        EXPECT_TRUE(skin.picture(name).isNull()) << name.toStdString();
}

TEST_F(PictureStores, EditionPicturesAreTakenFromTheEditionStoreSetUpLater)
{
    TfrmPicturesPA edition;
    TfrmPictures skin(edition);
    // a stray copy in the skin folder must not win over the edition's own
    writePicture(skinFolder(), QStringLiteral("pLogo"), QSize(5, 5));
    writePicture(editionFolder(), QStringLiteral("pLogo"), QSize(273, 64));
    writePicture(editionFolder(), QStringLiteral("pTloGraTN"), QSize(1024, 768));
    writePicture(editionFolder(), QStringLiteral("img01"), QSize(350, 237));
    skin.setFolder(skinFolder());
    // The edition folder is set after the skin folder, yet the skin store still reaches the
    // edition pictures, so it must consult the edition store when asked.
    edition.setFolder(editionFolder());

    EXPECT_EQ(skin.picture(QStringLiteral("pLogo")).size(), QSize(273, 64));
    EXPECT_EQ(skin.picture(QStringLiteral("pTloGraTN")).size(), QSize(1024, 768));
    EXPECT_TRUE(skin.picture(QStringLiteral("img01")).isNull()) << "exercise pictures stay in the edition store";
}

TEST_F(PictureStores, ExercisePictureOnlyForTwoDigitNumbersFrom01To19)
{
    // Files exist for the refused numbers 00, 20, 7 and 007 too, so only the number rule can turn
    // them away.
    for (const char *file : {"img00", "img01", "img07", "img10", "img19", "img20", "img7", "img007"})
        writePicture(editionFolder(), QString::fromLatin1(file), QSize(350, 237));
    TfrmPicturesPA edition;
    edition.setFolder(editionFolder());

    const struct
    {
        const char *nr;
        bool picture;
    } cases[] = {{"01", true}, {"07", true}, {"10", true}, {"19", true}, {"00", false}, {"20", false},
                 {"7", false}, {"007", false}, {"1a", false}, {" 7", false}, {"", false}, {"-1", false}};
    for (const auto &c : cases)
        EXPECT_EQ(!edition.PobierzObrazekCwiczenia(QString::fromLatin1(c.nr)).isNull(), c.picture) << c.nr;
}

TEST_F(PictureStores, ImageListLaysTheModeIconsOnItsBackground)
{
    // The standard icon is transparent except one blue pixel, so the background must show at (0,
    // 0) and the icon at (8, 7).
    QImage icon(16, 14, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    icon.setPixel(8, 7, qRgb(0, 0, 255));
    ASSERT_TRUE(icon.save(editionFolder() + QStringLiteral("ImageList1_0.png")));
    writePicture(editionFolder(), QStringLiteral("ImageList1_1"), QSize(16, 14), Qt::green);
    TfrmPicturesPA edition;
    TfrmPictures skin(edition);
    edition.setFolder(editionFolder());

    // Asked of the skin store, though only the edition folder is set.
    const QList<QPixmap> list = skin.imageList();
    ASSERT_EQ(list.size(), 2);
    const QImage standard = list[0].toImage();
    EXPECT_EQ(standard.height(), 14);
    EXPECT_EQ(standard.pixel(0, 0), qRgb(0xF4, 0xF4, 0xFB));
    EXPECT_EQ(standard.pixel(8, 7), qRgb(0, 0, 255));
    EXPECT_EQ(list[1].toImage().pixel(0, 0), QColor(Qt::green).rgb());
}

TEST_F(PictureStores, ImageListWithoutIconsHoldsTwoEmptyPictures)
{
    TfrmPicturesPA edition;
    edition.setFolder(editionFolder());
    // Even without icon files the list keeps its two places, each empty.
    const QList<QPixmap> list = edition.imageList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_TRUE(list[0].isNull());
    EXPECT_TRUE(list[1].isNull());
}
