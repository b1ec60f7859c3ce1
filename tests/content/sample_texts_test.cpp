// The texts the sample installation ships: every key the program reads is
// there, so no label or question of the program is left empty.
#include "content/panel_texts.h"

#include "platform/ini_file.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// KORDELA_SOURCE_DATA is pasted next to a string literal, so it must expand to a string literal of
// its own.
const QString kFolderJezykow = QStringLiteral(KORDELA_SOURCE_DATA "/LANG/");

class SampleTextsTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test below runs against texts
    // that did not load.
    void SetUp() override { ASSERT_TRUE(WczytajTekstyPanelu(kFolderJezykow, QStringLiteral("pl"), teksty)); }

    TTekstyPanelu teksty;
};

TEST_F(SampleTextsTest, EverySingleKeyHasText)
{
    // klucz.tekst points to a QString member, and trimmed() makes text of only spaces count as
    // empty.
    for (const TKluczTekstu &klucz : KluczeTekstowPanelu())
        EXPECT_FALSE((teksty.*klucz.tekst).trimmed().isEmpty()) << klucz.klucz.toString().toStdString();
}

// A missing numbered key would fall back silently (or stay empty), so each
// key is looked for in its file.
TEST_F(SampleTextsTest, EveryNumberedKeyIsInItsFile)
{
    // A loaded list is full length even when keys are missing, so each index is mapped back to its
    // key name by KluczWGrupie. That key must exist in the file, and its text must not be blank.
    const auto check = [this](const QString &plik, std::span<const TGrupaTekstow> grupy) {
        const IniFile ini(kFolderJezykow + QStringLiteral("pl/") + plik);
        for (const TGrupaTekstow &grupa : grupy) {
            const QStringList &lista = teksty.*grupa.lista;
            for (qsizetype i = 0; i < lista.size(); ++i) {
                const QString klucz = KluczWGrupie(grupa, i);
                EXPECT_TRUE(ini.keyExists(grupa.sekcja.toString(), klucz)) << klucz.toStdString();
                EXPECT_FALSE(lista[i].trimmed().isEmpty()) << klucz.toStdString();
            }
        }
    };
    check(QStringLiteral("okrzyki.ini"), GrupyOkrzykow());
    check(QStringLiteral("panel.ini"), GrupyTekstowPanelu());
}

TEST_F(SampleTextsTest, NoTwoExclamationsAlike)
{
    const QStringList wszystkie = teksty.okrzykiWygrana + teksty.okrzykiPrzegrana + teksty.okrzykiNeutralne;
    QSet<QString> rozne;
    for (const QString &okrzyk : wszystkie) {
        // Case folding makes two exclamations that differ only in letter case count as a repeat.
        EXPECT_FALSE(rozne.contains(okrzyk.toCaseFolded())) << okrzyk.toStdString();
        rozne.insert(okrzyk.toCaseFolded());
    }
}

TEST_F(SampleTextsTest, TextsFitWhatTheProgramAddsToThem)
{
    EXPECT_EQ(teksty.APLICATION_TITLE_,
              QStringList({QStringLiteral("Kordela - Miralo 2"), QStringLiteral("Kordela - Velox 2"),
                           QStringLiteral("Kordela - Rapido 2")}));
    EXPECT_TRUE(teksty.TEKST_POWITALNY.contains(u"<img src=\"@@@\""));
    EXPECT_TRUE(teksty.TEKST_POWITANIE_NOWY.contains(u"<img src=\"@@@\""));
    EXPECT_TRUE(teksty.TEKST_POWITANIE_NOWY.contains(u"###"));
    // The program appends ":", "!" or "..." itself.
    for (const QString *tekst : {&teksty.GLOSNOSC, &teksty.WYBIERZ_ASYSTENTA, &teksty.ZMIEN_KURSOR_NA,
                                 &teksty.AKTUALIZACJA_0, &teksty.BLAD_TA_SAMA_NAZWA_PROFILU,
                                 &teksty.STATY_OGOLEM, &teksty.POWODZENIA, &teksty.WCZYTYWANIE_TEKSTOW,
                                 &teksty.WCZYTYWANIE_CWICZEN})
        EXPECT_FALSE(!tekst->isEmpty() && tekst->back().isPunct()) << tekst->toStdString();
}

} // namespace
