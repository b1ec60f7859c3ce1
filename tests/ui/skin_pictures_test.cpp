// The drawn skin in the sample installation, walked through the two stores.
#include "content/double_pictures.h"
#include "content/skin_names.h"
#include "exercise_motifs.h"
#include "paint_kit.h"
#include "platform/ini_file.h"
#include "ui/edition_picture_store.h"
#include "ui/skin_picture_store.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString kRoot = QStringLiteral(KORDELA_INSTALL_ROOT);

struct InstalledStores
{
    // As at start-up: both stores exist before their folders are known.
    TfrmPicturesPA edition;
    TfrmPictures skin{edition};
    InstalledStores()
    {
        edition.setFolder(kRoot + QStringLiteral("/SKIN/mi/"));
        skin.setFolder(kRoot + QStringLiteral("/SKIN/"));
    }
};

QImage installed(const QString &name)
{
    // Built on the first call and shared by every later call in the process.
    static InstalledStores stores;
    const SkinPicture *entry = findSkinPicture(name);
    // A name outside the table gives an empty image.
    if (!entry)
        return {};
    const TfrmPicturesPA &edition = stores.edition;
    // The table entry picks the store: edition entries go to the edition store directly, the rest
    // through the skin store.
    return (entry->store == SkinStore::Edition ? edition.picture(name) : stores.skin.picture(name)).toImage();
}

// The top-left pixel of a unit: a twin has two pixels to the unit.
QRgb unitPixel(const QImage &image, QPoint unit)
{
    // The unit is scaled by the rounded ratio: unit (31, 0) reads pixel (62, 0) on a twin of ratio
    // 2 and pixel (31, 0) on a plain picture.
    return image.pixel(unit * qRound(image.devicePixelRatio()));
}

// An exercise's name as the motif table spells it: "Ciąg cyfr" is "ciag_cyfr".
QString asciiName(const QString &name)
{
    // Lowered first, so only the small Polish letters need mapping; then each run of other
    // characters becomes one underscore and an underscore at either end goes: "Ćwiczenie 1!" gives
    // "cwiczenie_1_", then "cwiczenie_1".
    QString ascii = name.toLower();
    const std::pair<char16_t, char> letters[] = {{u'ą', 'a'}, {u'ć', 'c'}, {u'ę', 'e'}, {u'ł', 'l'}, {u'ń', 'n'},
                                                 {u'ó', 'o'}, {u'ś', 's'}, {u'ź', 'z'}, {u'ż', 'z'}};
    for (const auto &[polish, plain] : letters)
        ascii.replace(QChar(polish), QChar::fromLatin1(plain));
    return ascii.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("_"))
        .remove(QRegularExpression(QStringLiteral("^_|_$")));
}

QImage motifPicture(const skin::ExerciseMotif &motif)
{
    // Every motif is painted over the whole of a fresh canvas prepared the same way, so two
    // pictures differ only by their motifs.
    QImage image = skin::canvas(QSize(270, 200));
    QPainter painter(&image);
    skin::prepare(painter);
    motif.paint(painter, QRectF(0, 0, 270, 200));
    return image;
}

// Share of differing pixels between two images of the same size: 8,100 differing out of 270 × 200
// = 54,000 gives 0.15.
double differingShare(const QImage &a, const QImage &b)
{
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return double(differing) / double(a.width() * a.height());
}

} // namespace

// Every exercise's description picture shows its own game: the generator's
// table names each motif after its exercise, and no two motifs are alike.
TEST(ExercisePictures, EachExerciseHasAMotifOfItsOwnNamedAfterIt)
{
    const auto motifs = skin::exerciseMotifs();
    // Nineteen motifs, numbered 1 to 19 in order, each checked against the opcje file with its
    // number.
    ASSERT_EQ(motifs.size(), 19u);
    QList<QImage> pictures;
    for (std::size_t i = 0; i < motifs.size(); ++i) {
        const skin::ExerciseMotif &motif = motifs[i];
        EXPECT_EQ(motif.number, int(i) + 1);
        const IniFile language(kRoot + QStringLiteral("/LANG/pl/mi/opcje-%1.ini").arg(motif.number));
        // The exercise name is read from key nazwa00 in section Nazwy.
        const QString name = language.readString(QStringLiteral("Nazwy"), QStringLiteral("nazwa00"), QString());
        EXPECT_EQ(QString::fromLatin1(motif.name), asciiName(name)) << motif.number;
        pictures.append(motifPicture(motif));
    }
    for (qsizetype a = 0; a < pictures.size(); ++a) {
        // A motif must change at least 15% of the blank canvas, and any two motifs must differ in
        // at least 25% of their pixels.
        EXPECT_GT(differingShare(pictures[a], skin::canvas(QSize(270, 200))), 0.15) << "motif " << a + 1 << " is drawn";
        for (qsizetype b = a + 1; b < pictures.size(); ++b)
            EXPECT_GT(differingShare(pictures[a], pictures[b]), 0.25) << "motifs " << a + 1 << " and " << b + 1;
    }
}

TEST(SkinPictures, NamesAreUnique)
{
    QSet<QString> seen;
    for (const SkinPicture &p : skinPictures()) {
        EXPECT_FALSE(seen.contains(p.name)) << p.name.toStdString();
        seen.insert(p.name);
    }
}

TEST(SkinPictures, EveryNameResolvesThroughItsStoreAtItsSize)
{
    InstalledStores stores;
    // Fresh stores, not the shared ones that installed() uses.
    for (const SkinPicture &p : skinPictures()) {
        const QPixmap picture =
            p.store == SkinStore::Edition ? stores.edition.picture(p.name) : stores.skin.picture(p.name);
        ASSERT_FALSE(picture.isNull()) << p.name.toStdString();
        // A large screen gets the twin: twice the pixels, the same units.
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(p.size)) << p.name.toStdString();
        // obrazyPodwojne decides from the screen ratio whether twins are used: ratio 2 then, 1
        // otherwise.
        EXPECT_EQ(picture.devicePixelRatio(), obrazyPodwojne(qApp->devicePixelRatio()) ? 2 : 1) << p.name.toStdString();
        // Shared pictures must also come out at their size when asked through the skin store.
        if (p.group == SkinGroup::EditionShared) {
            EXPECT_EQ(stores.skin.picture(p.name).deviceIndependentSize(), QSizeF(p.size)) << p.name.toStdString();
        }
    }
}

// Names that windows spell out when they take their pictures.
TEST(SkinPictures, SpellingsUsedByTheWindowsExist)
{
    const char *present[] = {"pZalogujDisabled", "pZmienCwDown", "pUstAktuRecznaOver", "poczkoimg1",
                             "pOczkoTxt2", "pProf6Enabled", "pKursor4Disabled", "pStatyNaukaOver",
                             "imgKD_OLD2", "imgWizytowka1", "pPucharGood10", "pPucharBad0", "pPuchar10",
                             "pKropka10", "pTermometr2", "pBateriaBadMaska", "img07", "img19",
                             "imgUserTrybS", "CURSOR_3", "pTloDialogu", "pTloGraTN", "ImageList1_1"};
    // Present and absent spellings are checked against the table alone; no file is read.
    for (const char *name : present)
        EXPECT_NE(findSkinPicture(QString::fromLatin1(name)), nullptr) << name;

    const char *absent[] = {"pStatyNaukaDown", "pPrezentacjaDown", "pOlowekDisabled", "img20", "img7",
                            "pPuchar0", "pKropka0", "CURSOR_0", "pokay"};
    for (const char *name : absent)
        EXPECT_EQ(findSkinPicture(QString::fromLatin1(name)), nullptr) << name;
}

TEST(SkinPictures, PointersHaveTheirTipAtTheHotSpot)
{
    for (const QString &name : {QStringLiteral("CURSOR_1"), QStringLiteral("CURSOR_2"), QStringLiteral("CURSOR_3")}) {
        const SkinPicture *entry = findSkinPicture(name);
        ASSERT_NE(entry, nullptr);
        const QImage image = installed(name);
        ASSERT_FALSE(image.isNull());
        // The hot spot must fall on a mostly opaque pixel (alpha over 128), while unit (31, 0)
        // must be fully transparent.
        EXPECT_GT(qAlpha(unitPixel(image, entry->hotSpot)), 128) << name.toStdString();
        EXPECT_EQ(qAlpha(unitPixel(image, {31, 0})), 0) << name.toStdString();
    }
}

// The desk views are shaped: transparent around the desk, and the running
// views have a clear window where the exercise shows through.
TEST(SkinPictures, DeskViewsAreShapedAndTheRunningViewsHaveAHole)
{
    // (0, 767) is on the last row of a 768-high view, (30, 30) is on the desk, and the three hole
    // points run from near the top-left across the middle to near the bottom-right.
    const QPoint outside(0, 767);
    const QPoint wood(30, 30);
    const QPoint holePoints[] = {{62, 75}, {512, 375}, {961, 674}};
    for (const QString &name : {QStringLiteral("pTloIntro"), QStringLiteral("pTloGracz"), QStringLiteral("pTloMenu"),
                                QStringLiteral("pTloGra"), QStringLiteral("pTloGraTN"), QStringLiteral("pTloOpcje")}) {
        const QImage view = installed(name);
        ASSERT_TRUE(view.hasAlphaChannel()) << name.toStdString();
        EXPECT_EQ(qAlpha(unitPixel(view, outside)), 0) << name.toStdString();
        EXPECT_EQ(qAlpha(unitPixel(view, wood)), 255) << name.toStdString();
        // Only the running views may be fully clear at the hole points; the others must not be.
        const bool running = name == u"pTloGra" || name == u"pTloGraTN";
        for (const QPoint &p : holePoints)
            EXPECT_EQ(qAlpha(unitPixel(view, p)) == 0, running) << name.toStdString();
    }
}

TEST(SkinPictures, WelcomePictureIsAJpegOfTheEdition)
{
    QImageReader reader(kRoot + QStringLiteral("/LANG/pl/mi/start.jpg"));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(330, 200));
}
