/*
 * Tests of the message check: reading a message number from the service's reply, building the
 * query and page addresses, recording opened messages in kom_pok.pok, and running the check
 * against a local HTTPS test server. The ShownMessages and MessageCheck fixtures each own a
 * program folder and a profile folder, and pass them to PlikiPokazanych in that order. The record
 * goes in the program folder, or in the profile when the program folder cannot be written.
 * MessageCheck reports numbers through a callback, and the tests spin the event loop until trwa()
 * turns false.
 */
#include "online/message_check.h"
#include "online/message_reply.h"
#include "online/service_reply.h"
#include "online/shown_messages.h"

#include "https_test_server.h"
#include "test_files.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

namespace {

TEST(numerWiadomosci, TakesTheNumberOfATwoItemReplyOnly)
{
    // The cases say how a body is read: text up to and including the first ^#^ is dropped, the
    // rest split on ^ must give exactly two items, and the second item's text after its first = is
    // read as a plain decimal int, spaces trimmed. For example "^#^a^kom=5=9" gives 5, while "-3",
    // "0x1F", "3.5" and "99999999999" give no number.
    const struct
    {
        const char *what;
        const char *body;
        std::optional<int> number;
    } cases[] = {
        {"title and name=number after the mark", "^#^Nowości^kom=12", 12},
        {"text before the mark is cut with it", "<html>^#^Nowości^kom=12", 12},
        {"no mark but exactly one ^: used whole", "Nowości^kom=7", 7},
        {"lines around the items", "  \r\n^#^\r\nNowości\r\n^\r\nkom=12\r\n", 12},
        {"only the first mark is cut", "^#^a^#^b", std::nullopt},
        {"three items", "^#^Nowości^kom=12^inne", std::nullopt},
        {"one item", "^#^kom=12", std::nullopt},
        {"nothing", "", std::nullopt},
        {"a second = ends the number", "^#^a^kom=5=9", 5},
        {"no = at all", "^#^a^kom12", std::nullopt},
        {"a number that is not decimal", "^#^a^kom=0x1F", std::nullopt},
        {"a sign", "^#^a^kom=-3", std::nullopt},
        {"a fraction", "^#^a^kom=3.5", std::nullopt},
        {"a number past an int", "^#^a^kom=99999999999", std::nullopt},
        {"spaces round the number", "^#^a^kom= 4 ", 4},
    };
    // Each body first goes through tekstOdpowiedzi, as the service's raw bytes would.
    for (const auto &c : cases)
        EXPECT_EQ(numerWiadomosci(tekstOdpowiedzi(c.body)), c.number) << c.what;
}

TEST(numerWiadomosci, AddressesCarryTheEditionTwiceAndTheAudienceCodes)
{
    // The edition passed in appears twice, as typ and as dla, after the fixed rodz=kd2, and the
    // query path is /komunikacja/kd/index.php.
    EXPECT_EQ(adresZapytaniaWiadomosci(QStringLiteral("https://s.example"), QStringLiteral("mi"),
                                       QStringLiteral("rteiNone"), QStringLiteral("rtusNone")),
              QStringLiteral("https://s.example/komunikacja/kd/index.php?rodz=kd2&typ=mi&dla=mi&rtei=rteiNone"
                             "&rtus=rtusNone"));
    // The page for the reader uses the web address and the path /komunikaty/kd2/ with the same
    // parameters.
    EXPECT_EQ(adresStronyWiadomosci(QStringLiteral("https://w.example"), QStringLiteral("mi"),
                                    QStringLiteral("rteiEdu"), QStringLiteral("rtusUczen")),
              QStringLiteral("https://w.example/komunikaty/kd2/?rodz=kd2&typ=mi&dla=mi&rtei=rteiEdu&rtus=rtusUczen"));
}

class ShownMessages : public ::testing::Test
{
protected:
    QTemporaryDir program;
    QTemporaryDir profile;
    // Members are built in declaration order, so both folders exist before files takes their
    // paths, each with a trailing slash.
    PlikiPokazanych files{program.path() + u'/', profile.path() + u'/'};
};

TEST_F(ShownMessages, AKeyOfOneMeansOpenedAndZeroOrNoneMeansNot)
{
    // Shown messages are keys Kom<number> in the [Komunikaty] section, with CRLF line ends.
    writeFile(program.filePath(QStringLiteral("kom_pok.pok")), "[Komunikaty]\r\nKom3=1\r\nKom4=0\r\n");
    EXPECT_TRUE(CzyWiadomoscPokazana(files, 3));
    EXPECT_FALSE(CzyWiadomoscPokazana(files, 4));
    // A number with no key at all counts as not shown, like Kom4=0.
    EXPECT_FALSE(CzyWiadomoscPokazana(files, 5));
}

TEST_F(ShownMessages, OpeningTwiceLeavesOneKey)
{
    writeFile(program.filePath(QStringLiteral("kom_pok.pok")), "[Komunikaty]\r\nKom4=0\r\nKom3=1\r\n");
    ASSERT_TRUE(ZapiszWiadomoscPokazana(files, 4));
    ASSERT_TRUE(ZapiszWiadomoscPokazana(files, 4));
    // Saving twice replaces the Kom4=0 line rather than adding one, and the expected file lists
    // Kom3 before Kom4, which is not the order the input had.
    EXPECT_EQ(readFile(program.filePath(QStringLiteral("kom_pok.pok"))), "[Komunikaty]\r\nKom3=1\r\nKom4=1\r\n");
    EXPECT_TRUE(CzyWiadomoscPokazana(files, 4));
    // While the program folder can be written, no file is made in the profile.
    EXPECT_FALSE(QFile::exists(profile.filePath(QStringLiteral("kom_pok.pok"))));
}

// A program folder nobody may write: a read-only file system where the test
// may mount one (as root permissions alone would not stop it), else a folder
// without the write permission.
class ReadOnlyFolder
{
public:
    ReadOnlyFolder()
    {
        const QByteArray path = QFile::encodeName(m_dir.path());
        // Mounting a 64 KiB read-only tmpfs over the temporary folder works only with mount
        // privileges. It is the only way to stop root from writing there.
        m_mounted = ::mount("tmpfs", path.constData(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV, "size=64k") == 0;
        // Without a mount, removing the write permission stops an ordinary user but not root, so
        // for root m_usable stays false and the test skips.
        if (!m_mounted && geteuid() != 0)
            m_usable = QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        m_usable = m_usable || m_mounted;
    }
    ~ReadOnlyFolder()
    {
        // The mount is detached and write permission restored before m_dir is destroyed, so the
        // temporary folder can still be removed.
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool usable() const { return m_usable; }
    QString path() const { return m_dir.path() + u'/'; }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    bool m_usable = false;
};

TEST_F(ShownMessages, AProgramFolderThatCannotBeWrittenKeepsTheFileInTheProfile)
{
    ReadOnlyFolder readOnly;
    if (!readOnly.usable())
        GTEST_SKIP() << "no read-only folder can be made here";
    // The read-only folder stands in as the program folder of a system-wide installation.
    const PlikiPokazanych systemWide{readOnly.path(), profile.path() + u'/'};
    EXPECT_FALSE(CzyWiadomoscPokazana(systemWide, 8));
    ASSERT_TRUE(ZapiszWiadomoscPokazana(systemWide, 8));
    // The record falls back to the profile and holds only the new key.
    EXPECT_EQ(readFile(profile.filePath(QStringLiteral("kom_pok.pok"))), "[Komunikaty]\r\nKom8=1\r\n");
    // Reading looks in the profile as well, so the saved number is now found.
    EXPECT_TRUE(CzyWiadomoscPokazana(systemWide, 8));
}

class MessageCheck : public WithHttpsTestServer
{
protected:
    // Queries from earlier tests are cleared, so each test sees only its own.
    void SetUp() override { server->clearQueries(); }

    // Runs one check to its end; the numbers reported, none when no
    // message waits.
    QList<int> check(const QString &address)
    {
        HttpsSettings connection;
        // The extra CA file makes the test server's certificate trusted, and the short timeouts
        // let unreachable addresses fail within the 20-second wait.
        connection.extraCaFile = server->caFile();
        connection.connectTimeoutMs = 500;
        connection.wholeTimeoutMs = 2000;
        QList<int> reported;
        SprawdzanieWiadomosci sprawdzanie(connection, files, [&reported](int nr) { reported.append(nr); });
        sprawdzanie.SprawdzWiadomosci(address);
        // Right after SprawdzWiadomosci returns, the check must still be running; qWaitFor then
        // turns the event loop until it ends.
        EXPECT_TRUE(sprawdzanie.trwa()) << "the check does not wait for the answer";
        EXPECT_TRUE(QTest::qWaitFor([&sprawdzanie] { return !sprawdzanie.trwa(); }, 20000));
        return reported;
    }
    QString service() const
    {
        return adresZapytaniaWiadomosci(server->https(QString()), QStringLiteral("mi"), QStringLiteral("rteiNone"),
                                        QStringLiteral("rtusNone"));
    }
    QTemporaryDir program;
    QTemporaryDir profile;
    PlikiPokazanych files{program.path() + u'/', profile.path() + u'/'};
};

TEST_F(MessageCheck, ANewMessageIsReportedOnceAndAnOpenedOneIsNot)
{
    server->setReply("^#^Nowości w programie^nr_komunikatu=12");
    // The number is reported once, and exactly one query with the expected path reaches the
    // server.
    EXPECT_EQ(check(service()), QList<int>{12});
    EXPECT_EQ(server->queries(),
              QStringList{QStringLiteral("/komunikacja/kd/index.php?rodz=kd2&typ=mi&dla=mi&rtei=rteiNone&rtus=rtusNone")});

    ASSERT_TRUE(ZapiszWiadomoscPokazana(files, 12));
    // Once 12 is recorded as opened, the same reply reports nothing.
    EXPECT_TRUE(check(service()).isEmpty());
}

TEST_F(MessageCheck, NoUsableAnswerRaisesNothing)
{
    // A reply with three items gives no number, so nothing is reported.
    server->setReply("^#^a^nr=12^b");
    EXPECT_TRUE(check(service()).isEmpty());
    server->setReply("^#^a^nr=12");
    // With a valid reply set, a port that never answers and a plain-HTTP address still report
    // nothing.
    for (const QString &address : {QStringLiteral("https://127.0.0.1:%1/").arg(server->port("hang")),
                                   server->http(QStringLiteral("/komunikacja/kd/index.php"))})
        EXPECT_TRUE(check(address).isEmpty()) << address.toStdString();
}

TEST_F(MessageCheck, APlaceholderServiceIsNeverAsked)
{
    HttpsSettings connection;
    // Default HttpsSettings and a callback that fails the test if it is ever called.
    SprawdzanieWiadomosci sprawdzanie(connection, files, [](int) { ADD_FAILURE() << "nothing can be reported"; });
    sprawdzanie.SprawdzWiadomosci(adresZapytaniaWiadomosci(QStringLiteral("https://serwis.kordela.example"),
                                                          QStringLiteral("mi"), QStringLiteral("rteiNone"),
                                                          QStringLiteral("rtusNone")));
    // The address on the placeholder host is refused at once: no query is started, so trwa() is
    // already false.
    EXPECT_FALSE(sprawdzanie.trwa());
}

} // namespace
