/*
 * Maps the installation's audience settings between code texts, as stored in to.ini and sent to
 * the service, and row numbers in two fixed three-entry tables; any unknown or out-of-range value
 * falls back to row 0.
 */
#include "content/audience_codes.h"

#include "platform/ini_file.h"

#include <QStringView>

#include <array>

namespace {

using TabelaKodow = std::array<QStringView, 3>;

constexpr TabelaKodow kKodyRtei{u"rteiNone", u"rteiInd", u"rteiEdu"};
constexpr TabelaKodow kKodyRtus{u"rtusNone", u"rtusUczen", u"rtusSenior"};

QString KodWiersza(const TabelaKodow &kody, int wiersz)
{
    // A row set from outside the table reads as row 0, like an unknown code.
    const bool wTabeli = wiersz >= 0 && wiersz < int(kody.size());
    // For example, rtei = 5 gives "rteiNone", the same as rtei = 0.
    return kody[wTabeli ? wiersz : 0].toString();
}

int WierszKodu(const TabelaKodow &kody, const QString &kod)
{
    for (int wiersz = 0; wiersz < int(kody.size()); ++wiersz) {
        if (kody[wiersz] == kod) // codes compare case-sensitively
            return wiersz;
    }
    return 0;
}

} // namespace

QString KodyOdbiorcow::kodRtei() const
{
    return KodWiersza(kKodyRtei, rtei);
}

QString KodyOdbiorcow::kodRtus() const
{
    return KodWiersza(kKodyRtus, rtus);
}

KodyOdbiorcow WczytajKodyOdbiorcow(const QString &folderProgramu)
{
    const IniFile ini(folderProgramu + QStringLiteral("to.ini"));
    const QString sekcja = QStringLiteral("opcje");
    KodyOdbiorcow kody;
    // The default is row 0's own code, so a missing key and an unknown code both end at row 0: an
    // absent RODZAJ_TARGETU_EDU_IND reads as rteiNone.
    kody.rtei = WierszKodu(kKodyRtei, ini.readString(sekcja, QStringLiteral("RODZAJ_TARGETU_EDU_IND"),
                                                      kKodyRtei[0].toString()));
    kody.rtus = WierszKodu(kKodyRtus, ini.readString(sekcja, QStringLiteral("RODZAJ_TARGETU_UCZEN_SENIOR"),
                                                      kKodyRtus[0].toString()));
    return kody;
}
