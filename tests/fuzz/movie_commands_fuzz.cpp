// The commands a movie sends through host.fscommand, any text and in any
// order, one "COMMAND arguments" a line: each is handled or ignored without
// harm, and the clock the desk shows stays drawable whatever the ticks say.
#include "fuzz_support.h"

#include "session/movie_commands.h"

#include <QStringList>

namespace {

class CheckedPort : public PortPolecen
{
public:
    void ZaliczWygrana() override {}
    void ZaliczPrzegrana() override {}
    void ZaliczNeutralny() override {}
    void ustawDalej(bool) override {}
    void pokazZegar(const WidokZegara &widok) override
    {
        if (widok.wysokoscPokrywy)
            require(*widok.wysokoscPokrywy >= 0 && *widok.wysokoscPokrywy <= kWysokoscTermometru,
                    "the thermometer's cover fits the thermometer");
        if (widok.tekst && !widok.tekst->isEmpty())
            require(widok.tekst->size() >= 5 && widok.tekst->at(widok.tekst->size() - 3) == u':',
                    "the clock shows minutes and seconds");
        if (widok.kolor)
            require(widok.kolor->isValid(), "the clock's colour is a colour");
    }
    void sladTestowy(const QString &) override {}
    void czytajPolecenie(const QString &) override {}
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList calls = QString::fromUtf8(inputBytes(data, size)).split(u'\n');
    CheckedPort port;
    for (const int rodzaj : {kZegarCyfrowy, kZegarTermometr, kBezZegara}) {
        ZegarCwiczenia zegar;
        for (const QString &call : calls) {
            const qsizetype space = call.indexOf(u' ');
            obsluzPolecenie(call.left(space), space < 0 ? QString() : call.mid(space + 1), zegar, rodzaj, port);
        }
    }
    return 0;
}
