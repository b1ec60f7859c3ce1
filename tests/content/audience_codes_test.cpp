/*
 * Checks how WczytajKodyOdbiorcow reads the two audience codes from to.ini in a folder. Each
 * parameterised case writes the file, or none, then reads it through the folder path with a
 * trailing slash and compares the rtei and rtus row numbers. A second test maps row numbers back
 * to their code names, with any number outside the table giving the None code.
 */
#include "content/audience_codes.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Keeps every byte of the literal, an embedded NUL included, and drops only the terminating one,
// which N counts.
template <qsizetype N>
QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

struct AudienceCase
{
    const char *name;
    QByteArray toIni; // empty: no file at all
    int rtei;
    int rtus;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const AudienceCase &c, std::ostream *out)
{
    *out << c.name;
}

class AudienceCodesTest : public ::testing::TestWithParam<AudienceCase>
{
};

TEST_P(AudienceCodesTest, ReadsTheRowOfTheEqualCode)
{
    QTemporaryDir folder;
    // An empty toIni means the case has no file at all, which is what NoFile checks.
    if (!GetParam().toIni.isEmpty()) {
        QFile file(folder.filePath(QStringLiteral("to.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().toIni);
    }

    const KodyOdbiorcow kody = WczytajKodyOdbiorcow(folder.path() + QLatin1Char('/'));
    EXPECT_EQ(kody.rtei, GetParam().rtei);
    EXPECT_EQ(kody.rtus, GetParam().rtus);
}

// As RowsGiveTheirCodes shows, rtei row 1 is rteiInd and row 2 rteiEdu, while rtus row 1 is
// rtusUczen and row 2 rtusSenior; so "Both" expects 2 and 1. In NulByte the value cut by the NUL
// matches no code, so rtus stays 0, yet the line after it is still read and gives rtei 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudienceCodesTest,
    ::testing::Values(
        AudienceCase{"Senior", "[opcje]\nRODZAJ_TARGETU_UCZEN_SENIOR=rtusSenior\n", 0, 2},
        AudienceCase{"Both", "[opcje]\r\nRODZAJ_TARGETU_EDU_IND=rteiEdu\r\nRODZAJ_TARGETU_UCZEN_SENIOR=rtusUczen\r\n", 2, 1},
        AudienceCase{"NamesIgnoreCase", "[OPCJE]\nrodzaj_targetu_edu_ind=rteiInd\n", 1, 0},
        AudienceCase{"CodesKeepCase", "[opcje]\nRODZAJ_TARGETU_EDU_IND=RTEIEDU\nRODZAJ_TARGETU_UCZEN_SENIOR=rtussenior\n", 0, 0},
        AudienceCase{"UnknownCode", "[opcje]\nRODZAJ_TARGETU_EDU_IND=rteiSchool\n", 0, 0},
        AudienceCase{"CodeOfTheOtherTable", "[opcje]\nRODZAJ_TARGETU_EDU_IND=rtusSenior\n", 0, 0},
        AudienceCase{"NoFile", "", 0, 0},
        AudienceCase{"EmptyFile", "\n", 0, 0},
        AudienceCase{"LineWithoutEquals", "[opcje]\nRODZAJ_TARGETU_UCZEN_SENIOR rtusSenior\n", 0, 0},
        AudienceCase{"NulByte", bytes("[opcje]\nRODZAJ_TARGETU_UCZEN_SENIOR=rtus\0Senior\nRODZAJ_TARGETU_EDU_IND=rteiInd\n"), 1, 0}),
    [](const ::testing::TestParamInfo<AudienceCase> &info) { return std::string(info.param.name); });

TEST(AudienceCodes, RowsGiveTheirCodes)
{
    EXPECT_EQ(KodyOdbiorcow{}.kodRtei(), u"rteiNone");
    EXPECT_EQ(KodyOdbiorcow{}.kodRtus(), u"rtusNone");
    EXPECT_EQ((KodyOdbiorcow{1, 2}.kodRtei()), u"rteiInd");
    EXPECT_EQ((KodyOdbiorcow{1, 2}.kodRtus()), u"rtusSenior");
    EXPECT_EQ((KodyOdbiorcow{2, 1}.kodRtei()), u"rteiEdu");
    EXPECT_EQ((KodyOdbiorcow{2, 1}.kodRtus()), u"rtusUczen");
    EXPECT_EQ((KodyOdbiorcow{7, -1}.kodRtei()), u"rteiNone");
    EXPECT_EQ((KodyOdbiorcow{7, -1}.kodRtus()), u"rtusNone");
}

} // namespace
