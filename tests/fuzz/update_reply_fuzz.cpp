// The update service's reply over any bytes: decoded by its mark or as
// Windows-1250, split into name=value lines, its version compared with the
// program's own and its size read for the bar. A reply is the service's
// word, never the program's: whatever it says, the offer is sound.
#include "fuzz_support.h"

#include "online/service_reply.h"
#include "online/update_offer.h"
#include "online/version_compare.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = tekstOdpowiedzi(inputBytes(data, size).toByteArray());
    require(text == text.trimmed(), "the reply's text is trimmed");
    const OdpowiedzSerwisu reply = OdczytajOdpowiedz(text);
    for (const QString &value : {reply.nr_wersji, reply.adres_url, reply.wielkosc, reply.linkTarget,
                                 reply.nr_komunikatu, reply.sha256})
        require(!value.contains(u'\n') && !value.contains(u'^'), "a value ends at its line");

    const QString own = QStringLiteral(KORDELA_VERSION_TEXT);
    const bool newer = CzyNowszaWersja(reply.nr_wersji, own);
    require(!CzyNowszaWersja(reply.nr_wersji, reply.nr_wersji), "no version is newer than itself");
    require(!(newer && CzyNowszaWersja(own, reply.nr_wersji)), "of two versions at most one is newer");
    require(wielkoscPaska(reply.wielkosc) > 0, "the bar has room");
    return 0;
}
