/*
 * Checks KursoryProgramu against the sample skin. After zarejestruj hands it a store, ustawKursor
 * with 1 to 3 must leave exactly one application override cursor, built from the matching CURSOR
 * picture and its table hot spot. 0, 4, -1 and a missing picture must leave none. The fixture's
 * destructor pops every leftover override, so no test's cursor leaks into the next.
 */
#include "content/skin_names.h"
#include "ui/edition_picture_store.h"
#include "ui/pointers.h"
#include "ui/skin_picture_store.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The drawn skin of the sample installation, as start-up sets it.
class Pointers : public ::testing::Test
{
protected:
    Pointers() { skin.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/")); }
    ~Pointers() override
    {
        // Overrides stack, so each one is popped in turn.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    TfrmPicturesPA edition;
    TfrmPictures skin{edition};
    KursoryProgramu kursory;
};

} // namespace

TEST_F(Pointers, ChosenPointerBecomesTheOneOverrideWithItsPictureAndHotSpot)
{
    kursory.zarejestruj(skin);
    for (int nr : {2, 3, 1}) {
        const QString name = QStringLiteral("CURSOR_%1").arg(nr);
        SCOPED_TRACE(name.toStdString());
        kursory.ustawKursor(nr);
        const QCursor *cursor = QGuiApplication::overrideCursor();
        ASSERT_NE(cursor, nullptr);
        const QImage expected = skin.picture(name).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(cursor->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), expected);
        EXPECT_EQ(cursor->hotSpot(), findSkinPicture(name)->hotSpot);
    }
    // Changing the pointer replaced it rather than piling up overrides.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Pointers, StandardArrowUnknownNumberAndMissingPictureLeaveNoOverride)
{
    kursory.zarejestruj(skin);
    for (int nr : {0, 4, -1}) {
        // Each case starts with a pointer set, so leaving no override means the old one was
        // removed.
        kursory.ustawKursor(2);
        kursory.ustawKursor(nr);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << nr;
    }

    QTemporaryDir empty;
    skin.setFolder(empty.path() + u'/');
    // The pointer is asked for before and after registering the emptied store; the missing picture
    // gives no override either way.
    kursory.ustawKursor(1);
    kursory.zarejestruj(skin);
    kursory.ustawKursor(1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
