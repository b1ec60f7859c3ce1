/*
 * End-to-end tests of the update check. A local HTTPS server answers the query and serves
 * archives, FakeDialogPort records the questions asked, FakeUpdateWindow stands in for the
 * progress window, and an Installation in a temporary folder is updated in place. Each check
 * builds KontekstAktualizacji from settings, overrides the timeouts and CA file, starts
 * SprawdzAktualizacje and turns the event loop until trwa() is false. The program's callbacks
 * supply the query data and the checks-on flag, receive the link target, and count the end of the
 * program in ended. Folder snapshots taken before and after show that a refused or failed update
 * leaves the installation unchanged.
 */
#include "online/restart.h"
#include "online/update_check.h"
#include "online/update_window_port.h"

#include "fake_dialog_port.h"
#include "https_test_server.h"
#include "installation.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Exact texts the dialogs must show, with the double space in kPytanie and the "\n\r" order in
// kNiePobrano.
const QString kPytanie = QStringLiteral("Pojawiła się nowa wersja programu  (2.1.0.0).\r\nCzy chcesz ją teraz pobrać?");
const QString kNiePobrano = QStringLiteral("Nie udało się ściągnąć pliku aktualizacji.\n\rProszę spróbować za pare minut.");

// The update window without a window: records what it shows, runs the
// update at once, and clicks its cancel picture when the bar reaches a
// chosen position. A timer counts the event loop's turns while it runs.
class FakeUpdateWindow : public OknaAktualizacjiPort, public OknoAktualizacjiPort
{
public:
    // With -1 the window never cancels. Otherwise the first bar position at or past cancelAt sets
    // the cancel flag, and it stays set.
    int cancelAt = -1;
    int opened = 0;
    QStringList labels;
    int position = 0;
    int maximum = 0;
    QList<int> unpacking;
    // Counts the ticker's 20 ms timeouts. They fire only while the update lets the event loop run
    // inside przebieg.
    int eventTurns = 0;

    bool PokazOknoAktualizacji(const std::function<bool(OknoAktualizacjiPort &)> &przebieg) override
    {
        ++opened;
        labels.append(QStringLiteral("sprawdzam wersję..."));
        // The ticker lives in this frame, so it counts only while przebieg runs. The first label
        // mirrors the window's initial text, and przebieg's result is passed back.
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [this] { ++eventTurns; });
        ticker.start(20);
        return przebieg(*this);
    }
    void ustawAkcje(const QString &tekst) override { labels.append(tekst); }
    void ustawPasek(int pozycja, int maksimum) override
    {
        position = pozycja;
        maximum = maksimum;
        m_cancelled = m_cancelled || (cancelAt >= 0 && pozycja >= cancelAt);
    }
    void pokazRozpakowanie(int procent) override { unpacking.append(procent); }
    bool anulowano() const override { return m_cancelled; }

private:
    bool m_cancelled = false;
};

class UpdateCheck : public WithHttpsTestServer
{
protected:
    void SetUp() override
    {
        server->clearQueries();
        // The version 2 archive is served as kd2.zip, and a 400 KiB file is served for slow
        // downloads and mid-way cancels.
        makeZip(m_archive.filePath(QStringLiteral("kd2.zip")), Installation::version2());
        archive = readFile(m_archive.filePath(QStringLiteral("kd2.zip")));
        server->addFile(QStringLiteral("kd2.zip"), archive);
        server->addFile(QStringLiteral("duzy.bin"), QByteArray(400 * 1024, 'd'));
    }

    // A reply offering version 2.1.0.0 from the address.
    QByteArray offer(const QString &address, const QByteArray &extra = {}) const
    {
        return "nr_wersji=2.1.0.0^adres_url=" + address.toUtf8() + "^wielkosc=3^linkTarget=https://strona/"
               + extra;
    }

    SprawdzanieAktualizacji::Program program()
    {
        return {
            [] {
                return DaneZapytania{QStringLiteral("2.0.0.1"), QStringLiteral("mi"), QStringLiteral("rteiEdu"),
                                     QStringLiteral("rtusUczen")};
            },
            [this] { return czyAktu; },
            [this](const QString &link) { linkTarget = link; },
            [this] { ++ended; },
        };
    }

    // Runs one check against the server to its end, or for at most twenty seconds.
    void check(const QString &serviceAddress = {})
    {
        UstawieniaSerwisu ustawienia;
        // A null address means the server's HTTPS root; an explicit one lets tests point the check
        // at unreachable or untrusted services.
        ustawienia.adresSerwisu = serviceAddress.isNull() ? server->https(QString()) : serviceAddress;
        ustawienia.limitAktualizacji = limit;
        KontekstAktualizacji kontekst = KontekstAktualizacji::zUstawien(ustawienia, installation.program());
        // inPlace false models an installation managed by the system, which must not be updated in
        // place.
        kontekst.wMiejscu = inPlace;
        kontekst.polaczenie.extraCaFile = server->caFile();
        kontekst.polaczenie.connectTimeoutMs = 500;
        kontekst.polaczenie.wholeTimeoutMs = 2000;
        // The stall timeout lets downloads that hang or go silent fail in half a second.
        kontekst.polaczenie.stallTimeoutMs = 500;
        SprawdzanieAktualizacji sprawdzanie(kontekst, program(), dialogs, window);
        sprawdzanie.SprawdzAktualizacje();
        // The check must not block: it still runs after the call and is then waited for, for up to
        // 20 seconds.
        EXPECT_TRUE(sprawdzanie.trwa()) << "the check does not wait for the answer";
        EXPECT_TRUE(QTest::qWaitFor([&sprawdzanie] { return !sprawdzanie.trwa(); }, 20000));
    }
    QTemporaryDir m_archive;
    QByteArray archive;
    Installation installation;
    FakeDialogPort dialogs;
    FakeUpdateWindow window;
    bool czyAktu = true;
    bool inPlace = true;
    qint64 limit = 10'000'000;
    QString linkTarget = QStringLiteral("<none>");
    int ended = 0;
};

TEST_F(UpdateCheck, ANewerVersionIsOfferedDownloadedInstalledAndTheProgramEnds)
{
    // The hash is lowercase hex of the exact bytes served, sent in the offer's sha256 item.
    const QByteArray sha = QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex();
    server->setReply(offer(server->https(QStringLiteral("/plik/kd2.zip")), "^sha256=" + sha));
    check();

    EXPECT_EQ(server->queries(), QStringList{QStringLiteral(
                                     "/komunikacja/kd/?wer=2.0.0.1&rodz=kd2&typ=mi_NEW&rtei=rteiEdu&rtus=rtusUczen")});
    EXPECT_EQ(dialogs.asked, QStringList{kPytanie});
    EXPECT_EQ(window.labels, (QStringList{QStringLiteral("sprawdzam wersję..."), QStringLiteral("pobieram nową wersję..."),
                                          QStringLiteral("aktualizuję...")}));
    // The maximum stays the announced wielkosc (3), not the real archive size.
    EXPECT_EQ(window.maximum, 3) << "the size the service sent";
    // The position counts whole 1024-byte blocks, so it is archive.size() / 1024 with integer
    // division.
    EXPECT_EQ(window.position, archive.size() / 1024) << "blocks of 1024 bytes received";
    // Unpacking progress is reported from 0 up to 100.
    EXPECT_EQ(window.unpacking.value(0), 0);
    EXPECT_EQ(window.unpacking.last(), 100);
    EXPECT_EQ(linkTarget, QStringLiteral("https://strona/"));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(readFile(installation.path("LANG/pl/panel.ini")), "nowy panel");

    // The program ends and starts the new program file with its arguments.
    ASSERT_TRUE(UruchomPonownie(installation.program(), {QStringLiteral("/inna/instalacja/"), QStringLiteral("a b")}));
    QElapsedTimer waited;
    waited.start();
    // The started process is not waited on, so the test polls up to 10 seconds for the file the
    // script writes.
    while (!QFile::exists(installation.path("uruchomiono.txt")) && waited.elapsed() < 10000)
        QThread::msleep(20);
    QThread::msleep(50); // the script writes its lines at once, but let it finish
    // znacznik=1 shows the restart set KORDELA_PO_AKTUALIZACJI to 1 for the new process.
    EXPECT_EQ(readFile(installation.path("uruchomiono.txt")),
              "wersja=2\nznacznik=1\narg=/inna/instalacja/\narg=a b\n");
}

TEST_F(UpdateCheck, ASystemInstallationIsOnlyToldOfTheNewVersion)
{
    server->setReply(offer(server->https(QStringLiteral("/plik/kd2.zip"))));
    inPlace = false;
    const auto before = snapshot(installation.folder());
    check();
    // A system installation is only told of the version and who will update it, with no question
    // about downloading.
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Pojawiła się nowa wersja programu  (2.1.0.0).\r\n"
                                                        "Program jest zainstalowany w systemie:\r\n"
                                                        "zaktualizuje go menedżer pakietów\r\n"
                                                        "albo administrator komputera.")});
    EXPECT_EQ(window.opened, 0);
    // Only the query reaches the server, and the folder snapshot is unchanged.
    EXPECT_EQ(server->queries().size(), 1) << "nothing downloaded";
    EXPECT_EQ(snapshot(installation.folder()), before);
    // The link target is still passed on, and the program does not end.
    EXPECT_EQ(linkTarget, QStringLiteral("https://strona/"));
    EXPECT_EQ(ended, 0);
}

TEST_F(UpdateCheck, NoOfferWithoutANewerVersionAndAnAddressNorWhenChecksAreOff)
{
    const QString address = server->https(QStringLiteral("/plik/kd2.zip"));
    const struct
    {
        const char *what;
        QByteArray reply;
        bool czyAktu;
        const char *linkTarget;
    } cases[] = {
        {"an older version", "nr_wersji=1.0.5.0^adres_url=" + address.toUtf8() + "^linkTarget=https://strona/", true,
         "https://strona/"},
        {"the same version", "nr_wersji=2.0.0.1^adres_url=" + address.toUtf8(), true, ""},
        {"a newer version without an address", "nr_wersji=2.1^adres_url= ^linkTarget=https://strona/", true,
         "https://strona/"},
        {"a version that is not decimal", "nr_wersji=2.x^adres_url=" + address.toUtf8(), true, ""},
        {"checks off", offer(address), false, "<none>"},
        {"no reply at all", "", true, ""},
    };
    // linkTarget is reset per case, while dialogs, window and ended carry over, so every case must
    // leave them empty or zero.
    for (const auto &c : cases) {
        server->setReply(c.reply);
        czyAktu = c.czyAktu;
        linkTarget = QStringLiteral("<none>");
        check();
        EXPECT_TRUE(dialogs.asked.isEmpty()) << c.what;
        EXPECT_EQ(window.opened, 0) << c.what;
        EXPECT_EQ(linkTarget, QString::fromLatin1(c.linkTarget)) << c.what;
        EXPECT_EQ(ended, 0) << c.what;
    }
}

TEST_F(UpdateCheck, AServiceThatCannotBeReachedIsSilent)
{
    server->setReply(offer(server->https(QStringLiteral("/plik/kd2.zip"))));
    // A hanging port, an untrusted certificate, plain HTTP and a server that sends no body. With
    // no reply read, the check neither asks nor sets the link.
    for (const QString &service :
         {QStringLiteral("https://127.0.0.1:%1").arg(server->port("hang")), server->https(QString(), "rogue"),
          server->http(QString()), server->https(QStringLiteral("/cisza"))}) {
        check(service);
        EXPECT_TRUE(dialogs.asked.isEmpty()) << service.toStdString();
        EXPECT_EQ(linkTarget, QStringLiteral("<none>")) << service.toStdString();
    }
}

TEST_F(UpdateCheck, ThePlaceholderServiceOfAnInstallationThatSetNoneIsNeverAsked)
{
    // Default settings hold the placeholder addresses.
    const UstawieniaSerwisu placeholders;
    SprawdzanieAktualizacji sprawdzanie(KontekstAktualizacji::zUstawien(placeholders, installation.program()), program(),
                                        dialogs, window);
    sprawdzanie.SprawdzAktualizacje();
    // The placeholder service is refused before any query, so trwa() is already false after the
    // call.
    EXPECT_FALSE(sprawdzanie.trwa()) << "no query was started";
    EXPECT_EQ(window.opened, 0);
}

TEST_F(UpdateCheck, ADownloadThatFailsIsToldAndChangesNothingACancelIsNotTold)
{
    // Only the cancel is not told as a failure. The two "waits" cases run long enough that more
    // than ten 20 ms ticks, over 200 ms of event loop time, must have passed.
    const struct
    {
        const char *what;
        QString address;
        int cancelAt;
        qint64 limit;
        bool told;
        bool waits; // long enough to see the window's event loop turn
    } cases[] = {
        {"a cancel mid-way", server->https(QStringLiteral("/wolno/duzy.bin")), 50, 10'000'000, false, false},
        {"a body cut off", server->https(QStringLiteral("/urwany")), -1, 10'000'000, true, false},
        {"a server that never answers", QStringLiteral("https://127.0.0.1:%1/kd2.zip").arg(server->port("hang")), -1,
         10'000'000, true, true},
        {"a server that never sends the body", server->https(QStringLiteral("/cisza")), -1, 10'000'000, true, true},
        {"a body over the limit", server->https(QStringLiteral("/bez-dlugosci?n=3000000")), -1, 1'000'000, true, false},
        {"plain HTTP", server->http(QStringLiteral("/plik/kd2.zip")), -1, 10'000'000, true, false},
        {"a redirect to plain HTTP", server->https(QStringLiteral("/do-http/kd2.zip")), -1, 10'000'000, true, false},
        {"an untrusted certificate", server->https(QStringLiteral("/plik/kd2.zip"), "rogue"), -1, 10'000'000, true,
         false},
        {"a page that is not there", server->https(QStringLiteral("/status/404")), -1, 10'000'000, true, false},
    };
    for (const auto &c : cases) {
        dialogs.asked.clear();
        // A fresh window per case resets the cancel flag and counters; the cases share the
        // installation.
        window = FakeUpdateWindow{};
        window.cancelAt = c.cancelAt;
        limit = c.limit;
        server->setReply(offer(c.address));
        // A part of kd2.cab left by an earlier case is removed before the snapshot, so it is not
        // counted.
        QFile::remove(installation.archive());
        const auto before = snapshot(installation.folder());
        check();
        EXPECT_EQ(window.opened, 1) << c.what;
        EXPECT_EQ(dialogs.asked, c.told ? (QStringList{kPytanie, kNiePobrano}) : QStringList{kPytanie}) << c.what;
        EXPECT_EQ(ended, 0) << c.what;
        // A part of the archive may stay; the installation itself is as it was.
        QFile::remove(installation.archive());
        EXPECT_EQ(snapshot(installation.folder()), before) << c.what;
        if (c.waits) {
            EXPECT_GT(window.eventTurns, 10) << c.what << ": the window kept handling events";
        }
    }
}

TEST_F(UpdateCheck, AnUnsafeArchiveIsRefusedWithAMessage)
{
    // The single entry climbs out of the installation folder with ../.
    makeZip(m_archive.filePath(QStringLiteral("zly.zip")), {{QStringLiteral("../poza.txt"), "poza"}});
    server->addFile(QStringLiteral("zly.zip"), readFile(m_archive.filePath(QStringLiteral("zly.zip"))));
    server->setReply(offer(server->https(QStringLiteral("/plik/zly.zip"))));
    const auto before = snapshot(installation.folder());
    check();
    ASSERT_EQ(dialogs.asked.size(), 2);
    // The second dialog says the update was not installed; the snapshot shows nothing was written,
    // inside the folder or beside it.
    EXPECT_TRUE(dialogs.asked[1].contains(QStringLiteral("nie został zainstalowany"))) << dialogs.asked[1].toStdString();
    QFile::remove(installation.archive());
    EXPECT_EQ(snapshot(installation.folder()), before);
    EXPECT_EQ(ended, 0);
}

} // namespace
