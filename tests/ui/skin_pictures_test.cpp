// The drawn skin in the sample installation, walked through the two stores.
#include "content/skin_names.h"
#include "ui/edition_picture_store.h"
#include "ui/skin_picture_store.h"

#include <QImage>
#include <QImageReader>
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
    static InstalledStores stores;
    const SkinPicture *entry = findSkinPicture(name);
    if (!entry)
        return {};
    const TfrmPicturesPA &edition = stores.edition;
    return (entry->store == SkinStore::Edition ? edition.picture(name) : stores.skin.picture(name)).toImage();
}

} // namespace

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
    for (const SkinPicture &p : skinPictures()) {
        const QPixmap picture =
            p.store == SkinStore::Edition ? stores.edition.picture(p.name) : stores.skin.picture(p.name);
        ASSERT_FALSE(picture.isNull()) << p.name.toStdString();
        EXPECT_EQ(picture.size(), p.size) << p.name.toStdString();
        if (p.group == SkinGroup::EditionShared) {
            EXPECT_EQ(stores.skin.picture(p.name).size(), p.size) << p.name.toStdString();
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
        EXPECT_GT(qAlpha(image.pixel(entry->hotSpot)), 128) << name.toStdString();
        EXPECT_EQ(qAlpha(image.pixel(31, 0)), 0) << name.toStdString();
    }
}

// The desk views are shaped: transparent around the desk, and the running
// views have a clear window where the exercise shows through.
TEST(SkinPictures, DeskViewsAreShapedAndTheRunningViewsHaveAHole)
{
    const QPoint outside(0, 767);
    const QPoint wood(30, 30);
    const QPoint holePoints[] = {{62, 75}, {512, 375}, {961, 674}};
    for (const QString &name : {QStringLiteral("pTloIntro"), QStringLiteral("pTloGracz"), QStringLiteral("pTloMenu"),
                                QStringLiteral("pTloGra"), QStringLiteral("pTloGraTN"), QStringLiteral("pTloOpcje")}) {
        const QImage view = installed(name);
        ASSERT_TRUE(view.hasAlphaChannel()) << name.toStdString();
        EXPECT_EQ(qAlpha(view.pixel(outside)), 0) << name.toStdString();
        EXPECT_EQ(qAlpha(view.pixel(wood)), 255) << name.toStdString();
        const bool running = name == u"pTloGra" || name == u"pTloGraTN";
        for (const QPoint &p : holePoints)
            EXPECT_EQ(qAlpha(view.pixel(p)) == 0, running) << name.toStdString();
    }
}

TEST(SkinPictures, WelcomePictureIsAJpegOfTheEdition)
{
    QImageReader reader(kRoot + QStringLiteral("/LANG/pl/mi/start.jpg"));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(330, 200));
}
