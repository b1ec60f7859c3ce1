/*
 * Builds a throwaway installation folder on disk and checks what sprawdzInstalacje reports about
 * it. FakeInstallation writes the smallest complete tree into a temporary directory, and each test
 * removes or corrupts parts of it before calling check(). check() passes the folder with the
 * exercise folder "mi", the language "pl" and the skin list. A whole tree must give no lines and
 * each single damage exactly one line. A folder missing its main folders must not count as an
 * installation at all.
 */
#include "content/installation_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The button pictures handed to the check: the fake installation writes every one of them, and one
// case removes all five.
const QStringList kSkin{QStringLiteral("bStart.png"), QStringLiteral("bZamknij.png"), QStringLiteral("pLogo.png"),
                        QStringLiteral("pTlo.png"), QStringLiteral("bDalej.png")};

// The smallest folder the check takes for a whole installation.
class FakeInstallation
{
public:
    FakeInstallation()
    {
        for (const QString &file : {QStringLiteral("LANG/pl/okrzyki.ini"), QStringLiteral("EXERCISES/blank.qml"),
                                    QStringLiteral("EXERCISES/pause.qml"), QStringLiteral("EXERCISES/showman.qml"),
                                    QStringLiteral("EXERCISES/mi/_01.ini"), QStringLiteral("EXERCISES/mi/01.qml"),
                                    QStringLiteral("EXERCISES/mi/_02.ini"), QStringLiteral("EXERCISES/mi/02.qml"),
                                    QStringLiteral("SOUNDS/music.qml"), QStringLiteral("SOUNDS/sound.qml"),
                                    QStringLiteral("DRAPERIE/default.bmp")})
            put(file, "x");
        // panel.ini gets real ini text instead of "x" because its content is read: the same file
        // filled with NUL bytes is reported as damaged.
        put(QStringLiteral("LANG/pl/panel.ini"), "[Komunikaty]\nWYJSCIE_Z_PROGRAMU=Koniec?\n");
        for (const QString &picture : kSkin)
            put(QStringLiteral("SKIN/") + picture, "x");
    }

    void put(const QString &relative, const QByteArray &bytes)
    {
        // root() ends with a slash, so relative paths are simply appended, and parent folders are
        // made first so nested paths such as EXERCISES/mi/01.qml can be written.
        const QString path = root() + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A failed open is recorded as a test failure but does not stop the constructor, so the
        // remaining files still get written.
        if (!file.open(QIODevice::WriteOnly))
            ADD_FAILURE() << "cannot write " << path.toStdString();
        file.write(bytes);
    }
    QString root() const { return dir.path() + u'/'; }
    StanInstalacji check() const { return sprawdzInstalacje(root(), QStringLiteral("mi"), QStringLiteral("pl"), kSkin); }

    // QTemporaryDir deletes its folder when the object goes, so every FakeInstallation starts from
    // nothing and cleans up after itself.
    QTemporaryDir dir;
};

} // namespace

TEST(InstallationCheck, AWholeInstallationHasNothingToSay)
{
    const StanInstalacji stan = FakeInstallation().check();
    EXPECT_TRUE(stan.jestInstalacja);
    EXPECT_TRUE(stan.braki.isEmpty()) << stan.braki.join(u'\n').toStdString();
}

TEST(InstallationCheck, EachDamageIsNamedOnItsOwnLine)
{
    struct Case
    {
        const char *damage;
        std::function<void(FakeInstallation &)> make;
        const char16_t *line;
    };
    const auto remove = [](const char *relative) {
        return [relative](FakeInstallation &t) { QFile::remove(t.root() + QString::fromUtf8(relative)); };
    };
    const Case cases[] = {
        {"panel.ini missing", remove("LANG/pl/panel.ini"), u"brak pliku LANG/pl/panel.ini"},
        {"panel.ini damaged",
         [](FakeInstallation &t) { t.put(QStringLiteral("LANG/pl/panel.ini"), QByteArray(64, '\0')); },
         u"plik LANG/pl/panel.ini jest uszkodzony"},
        {"okrzyki.ini missing", remove("LANG/pl/okrzyki.ini"), u"brak pliku LANG/pl/okrzyki.ini"},
        {"pause movie missing", remove("EXERCISES/pause.qml"), u"brak pliku EXERCISES/pause.qml"},
        {"an exercise movie missing", remove("EXERCISES/mi/02.qml"), u"brak filmów ćwiczeń 02"},
        {"no exercise at all",
         [](FakeInstallation &t) { QDir(t.root() + QStringLiteral("EXERCISES/mi")).removeRecursively(); },
         u"brak ćwiczeń w folderze EXERCISES/mi/"},
        {"no SOUNDS folder", [](FakeInstallation &t) { QDir(t.root() + QStringLiteral("SOUNDS")).removeRecursively(); },
         u"brak folderu SOUNDS"},
        {"skin pictures missing",
         [](FakeInstallation &t) {
             for (const QString &picture : kSkin)
                 QFile::remove(t.root() + QStringLiteral("SKIN/") + picture);
         },
         u"brak 5 z 5 obrazków przycisków w folderze SKIN (np. bStart.png)"},
        {"backdrop missing", remove("DRAPERIE/default.bmp"), u"brak pliku DRAPERIE/default.bmp"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.damage);
        // Each case damages its own fresh copy, so one case's removal cannot leak into the next.
        FakeInstallation fresh;
        c.make(fresh);
        const StanInstalacji stan = fresh.check();
        EXPECT_TRUE(stan.jestInstalacja);
        // ASSERT ends the whole test on a wrong count, since first() below needs at least one line
        // to exist.
        ASSERT_EQ(stan.braki.size(), 1) << stan.braki.join(u'\n').toStdString();
        // Only the start of the line is compared, so the report may add detail after the wording
        // the case names.
        EXPECT_TRUE(stan.braki.first().startsWith(QString::fromUtf16(c.line))) << stan.braki.first().toStdString();
    }
}

TEST(InstallationCheck, AFolderWithoutAnyOfItsFoldersIsNoInstallation)
{
    FakeInstallation folder;
    // SOUNDS and DRAPERIE stay, yet without these three folders the result is not taken as an
    // installation.
    for (const char *main : {"EXERCISES", "LANG", "SKIN"})
        QDir(folder.root() + QString::fromUtf8(main)).removeRecursively();
    EXPECT_FALSE(folder.check().jestInstalacja);
    // The message quotes the folder exactly as it was passed, trailing slash included.
    EXPECT_EQ(komunikatBrakuInstalacji(QStringLiteral("/opt/zla/")), u"Nie znaleziono instalacji programu w /opt/zla/");
}
