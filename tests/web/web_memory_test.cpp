#include "desk/page_windows.h"

#include "session/page_addresses.h"
#include "ui/edition_picture_store.h"
#include "ui/skin_picture_store.h"
#include "web_support.h"

#include <QDir>
#include <QFile>

namespace {

// The resident memory of this process and of the engine's helper
// processes it started, in KiB.
qint64 residentKiB()
{
    qint64 total = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile status(QStringLiteral("/proc/") + pid + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(status.readAll());
        const bool ours = pid == self || text.contains(QStringLiteral("\nPPid:\t") + self + u'\n');
        if (!ours)
            continue;
        const qsizetype at = text.indexOf(QStringLiteral("VmRSS:"));
        if (at >= 0)
            total += text.mid(at + 6).trimmed().section(u' ', 0, 0).toLongLong();
    }
    return total;
}

TEST(PageWindowMemory, TwentyOpenAndCloseCyclesDoNotGrow)
{
    useBuiltWebLibrary();
    TfrmPicturesPA edition;
    TfrmPictures pictures(edition);
    pictures.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/"));
    const QString help = stronaPomocy(QStringLiteral(KORDELA_INSTALL_ROOT "/HELP/"), QStringLiteral("mi"));
    const auto cycle = [&] {
        auto window = std::make_unique<TfrmHelp>(pictures, nullptr);
        window->show();
        ASSERT_EQ(load(*window->WebBrowser, [&] { window->otworz(help); }), true);
        window->close();
        window.reset();
        // The page goes with a deferred delete.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    // The first cycles warm the engine up: its caches and helper processes.
    for (int i = 0; i < 3; ++i)
        cycle();
    const qint64 warm = residentKiB();
    for (int i = 0; i < 20; ++i)
        cycle();
    const qint64 after = residentKiB();
    // A window that kept its page would hold tens of MiB each.
    EXPECT_LT(after - warm, 40 * 1024) << "warm " << warm << " KiB, after twenty more cycles " << after << " KiB";
}

} // namespace
