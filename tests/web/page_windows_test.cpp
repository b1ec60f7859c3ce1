/*
 * Opens each page window and checks its fixed size, the local file and the fragment or query it
 * lands on, its title, and that its close picture hides it. The fixture loads the built web
 * library and gives every window the general picture store, which is built on an edition store
 * pointing at the installation's SKIN/mi folder. Navigation is asynchronous, so every check of a
 * loaded page goes through load, whose result tells the page itself from the fallback page.
 * Further tests cover the fallback pages, the newsletter window keeping right clicks from its
 * page, and the targeted window's https-only rule.
 */
#include "desk/page_windows.h"

#include "session/page_addresses.h"
#include "test_files.h"
#include "ui/edition_picture_store.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"
#include "ui/velton_button.h"
#include "web_support.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

class PageWindows : public ::testing::Test
{
protected:
    PageWindows()
        : pictures(edition)
    {
        useBuiltWebLibrary();
        edition.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/mi/"));
        pictures.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/"));
    }

    // Declared before pictures, which is constructed from it in the initializer list; members are
    // built in declaration order, so swapping these two would hand pictures an unconstructed
    // store.
    TfrmPicturesPA edition;
    TfrmPictures pictures;
};

TEST_F(PageWindows, EachOpensItsPageAtItsAnchorOrQueryAndClosesByItsPicture)
{
    const QString root = QStringLiteral(KORDELA_INSTALL_ROOT "/");
    const struct
    {
        const char *what;
        // A factory per case, since each case builds a different window subclass behind the same
        // base pointer.
        std::function<std::unique_ptr<OknoStrony>()> make;
        QString address;
        QSize size;
        QString path;
        QString rest; // fragment or query
        QString title;
    } cases[] = {
        {"help", [this] { return std::make_unique<TfrmHelp>(pictures, nullptr); },
         stronaPomocy(root + QStringLiteral("HELP/"), QStringLiteral("mi")), {850, 600}, root + QStringLiteral("HELP/mi/index.html"),
         QStringLiteral("#1"), QStringLiteral("Pomoc – Kordela - Miralo 2")},
        {"about", [this] { return std::make_unique<TfrmOProgramie>(pictures, nullptr); },
         stronaOProgramie(root + QStringLiteral("INFO/"), QStringLiteral("mi"), QStringLiteral("rtusNone")),
         {800, 650}, root + QStringLiteral("INFO/mi/index.html"), QStringLiteral("?rtus=rtusNone"),
         QStringLiteral("O programie – Kordela - Miralo 2")},
        {"sources", [this] { return std::make_unique<TfrmZrodla>(pictures, nullptr); },
         stronaZrodel(root + QStringLiteral("ZRODLA/")), {636, 600}, root + QStringLiteral("ZRODLA/index.html"), QStringLiteral("#1"),
         QStringLiteral("Źródła materiałów – Kordela - Miralo 2")},
    };
    for (const auto &c : cases) {
        std::unique_ptr<OknoStrony> window = c.make();
        ASSERT_NE(window->WebBrowser, nullptr) << c.what << ": the web library did not load";
        EXPECT_EQ(window->size(), c.size) << c.what;
        window->show();
        // Comparing with true fails both for a fallback page and for nullopt, when no load
        // finished within the wait.
        EXPECT_EQ(load(*window->WebBrowser, [&] { window->otworz(c.address); }), true) << c.what;
        const QUrl url = window->WebBrowser->adres();
        EXPECT_EQ(url.toLocalFile(), c.path) << c.what;
        // Cutting off the length of the path's file URL leaves what follows it: for help, the URL
        // ending in HELP/mi/index.html#1 minus the file URL of HELP/mi/index.html leaves #1.
        EXPECT_EQ(url.toString().mid(QUrl::fromLocalFile(c.path).toString().size()), c.rest) << c.what;
        EXPECT_EQ(window->WebBrowser->tytul(), c.title) << c.what;
        QTest::mouseClick(window->bZamknij, Qt::LeftButton);
        EXPECT_TRUE(window->isHidden()) << c.what;
    }
}

TEST_F(PageWindows, AnAddressThatCannotBeReachedShowsOurOwnPage)
{
    TfrmNewsletter window(pictures, nullptr);
    EXPECT_EQ(window.size(), QSize(748, 774));
    window.show();
    const QString address = stronaNewslettera(QStringLiteral("https://www.kordela.example"));
    // The example host cannot be reached, so load reports the fallback page, yet the view still
    // gives the requested address as its own.
    EXPECT_EQ(load(*window.WebBrowser, [&] { window.otworz(address); }), false);
    EXPECT_EQ(window.WebBrowser->adres(), QUrl(address));
    EXPECT_EQ(window.WebBrowser->tytul(), QStringLiteral("Brak połączenia"));

    const QString missing = QStringLiteral(KORDELA_INSTALL_ROOT "/HELP/mi/nie-ma.html#1");
    // A missing local file also gives false, but with a different title than the unreachable host.
    EXPECT_EQ(load(*window.WebBrowser, [&] { window.otworz(missing); }), false);
    EXPECT_EQ(window.WebBrowser->tytul(), QStringLiteral("Nie ma tej strony"));
}

TEST_F(PageWindows, RightClicksReachNoPageInTheNewsletterWindowOnly)
{
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("klik.html"));
    // The page counts the context menus and clicks it gets in its title.
    writeFile(page, "<html><head><title>0,0</title></head><body style='margin:0;height:100vh'><script>"
                    "var m = 0, k = 0; function pokaz() { document.title = m + ',' + k; }"
                    "addEventListener('contextmenu', function (e) { m++; e.preventDefault(); pokaz(); });"
                    "addEventListener('click', function () { k++; pokaz(); });</script>klik</body></html>");
    // Loads the counting page into a window, right-clicks and then left-clicks the same point of
    // the view, and returns the title once the left click has been counted.
    const auto clicks = [this, &page](OknoStrony &window) {
        window.show();
        EXPECT_EQ(load(*window.WebBrowser, [&] { window.otworz(page); }), true);
        QWidget *inner = window.WebBrowser->kontrolka()->focusProxy();
        EXPECT_NE(inner, nullptr);
        QTest::mouseClick(inner, Qt::RightButton, {}, QPoint(60, 60));
        QTest::mouseClick(inner, Qt::LeftButton, {}, QPoint(60, 60));
        // Clicks reach the page in order: once the left one is there, a right
        // one that went through is there too.
        waitFor([&] { return window.WebBrowser->tytul().endsWith(u",1"); });
        return window.WebBrowser->tytul();
    };
    TfrmNewsletter newsletter(pictures, nullptr);
    // No context menu reached the page in the newsletter window, while the left click did.
    EXPECT_EQ(clicks(newsletter), QStringLiteral("0,1"));
    TfrmHelp help(pictures, nullptr);
    EXPECT_EQ(clicks(help), QStringLiteral("1,1")) << "other windows leave the right button alone";
}

TEST_F(PageWindows, TheTargetedPageIsShownOnlyForAnHttpsAddress)
{
    TfrmKomunikatTargetowy window(pictures, nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Komunikat"));
    EXPECT_EQ(window.size(), QSize(800, 676));
    EXPECT_EQ(window.wbStrona->kontrolka()->geometry(), QRect(0, 0, 800, 600));
    // Addresses other than https, whether http or file, are refused and otworz returns false.
    EXPECT_FALSE(window.otworz(QStringLiteral("http://strona.example/")));
    EXPECT_FALSE(window.otworz(QStringLiteral("file:///etc/passwd")));
    EXPECT_TRUE(window.wbStrona->adres().isEmpty()) << "nothing was opened";

    EXPECT_FALSE(PokazStroneStartowa(pictures, QString(), nullptr)) << "an empty linkTarget shows nothing";
    QString shown;
    // Queued before the blocking call so it runs inside the modal window's event loop, records the
    // address it shows and closes it with OK.
    QTimer::singleShot(0, [&shown] {
        waitFor([] { return QApplication::activeModalWidget() != nullptr; });
        auto *open = qobject_cast<TfrmKomunikatTargetowy *>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        waitFor([open] { return !open->wbStrona->adres().isEmpty(); });
        shown = open->wbStrona->adres().toString();
        QTest::mouseClick(open->btnOK, Qt::LeftButton);
    });
    EXPECT_TRUE(PokazStroneStartowa(pictures, QStringLiteral("https://strona.example/dla-ciebie"), nullptr));
    EXPECT_EQ(shown, QStringLiteral("https://strona.example/dla-ciebie"));
}

} // namespace
