/*
 * Drives the developer panel through its buttons without showing it: one button replaces the memo
 * text with the enciphered edit line, the other writes an enciphered copy of each exercise
 * definition found under the given folder and lists in the memo each one it did not find.
 */
#include "app/developer_panel.h"
#include "platform/cipher.h"
#include "platform/encrypted_ini.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

TEST(DeveloperPanel, ZakodujShowsTheEncipheredInputAlone)
{
    PanelTesty panel(QString(), nullptr);
    EXPECT_FALSE(panel.isVisible());
    panel.Memo1->setPlainText(QStringLiteral("old"));
    panel.Edit1->setText(QStringLiteral("[Profile]"));
    QTest::mouseClick(panel.bZakoduj, Qt::LeftButton);
    EXPECT_EQ(panel.Memo1->toPlainText(), Zakoduj(QStringLiteral("[Profile]")));
}

TEST(DeveloperPanel, SzyfrujOpcjeEnciphersTheDefinitionsAndListsWhatIsMissing)
{
    QTemporaryDir dir;
    const QString exercises = dir.filePath(QStringLiteral("EXERCISES/"));
    QDir().mkpath(exercises + QStringLiteral("mi"));
    QFile plain(exercises + QStringLiteral("mi/01.ini"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("[Ogolne]\nid=cyfry\n");
    plain.close();

    PanelTesty panel(exercises, nullptr);
    QTest::mouseClick(panel.bSzyfrujOpcje, Qt::LeftButton);

    // The enciphered copy sits beside the plain file with an underscore before its name, and must
    // decipher back to the same value.
    TZaszyfrowaneIni made(exercises + QStringLiteral("mi/_01.ini"));
    ASSERT_TRUE(made.Odszyfruj());
    EXPECT_EQ(made.ReadString(QStringLiteral("Ogolne"), QStringLiteral("id"), QString()), QStringLiteral("cyfry"));
    // 3 editions x 2 variants x 19 exercises, one of them present.
    EXPECT_EQ(panel.Memo1->toPlainText().split(u'\n').size(), 3 * 2 * 19 - 1);
}
