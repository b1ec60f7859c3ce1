/*
 * Chooses what the assistant says after a game and how it is placed: a random line from the
 * panel's list for the result kind, the corner its box turns towards, and the path of the spoken
 * file for that line. The index returned with the text is the one plikKomentarzaGlosowego takes,
 * which keeps the text and its voice file paired.
 */
#include "session/exclamations.h"

#include "platform/text_helpers.h"

#include <array>

namespace {

constexpr std::array<const char16_t *, 6> kPrzedrostkiPostaci = {u"QA", u"QB", u"QC", u"QD", u"QE", u"QF"};
constexpr std::array<const char16_t *, 3> kPrzyrostkiRodzaju = {u"_win", u"_neut", u"_lost"};

// The assistant's box turns towards the exercise: codes 0 lower left,
// 1 upper left, 2 upper right, 3 lower right of the window.
constexpr int kPolowaSzerokosci = 450;
constexpr int kPolowaWysokosci = 260;
constexpr int kPrawyBrzeg = 600;

Okrzyk losowyZ(const QStringList &lista)
{
    const int k = Losuj(int(lista.size()));
    // value() gives an empty text when k falls outside the list, as it must for an empty list.
    return {lista.value(k), k};
}

} // namespace

Okrzyk wybierzOkrzyk(int rodzaj, bool zmiana, const TTekstyPanelu &teksty)
{
    Okrzyk okrzyk;
    switch (rodzaj) {
    case 0: okrzyk = losowyZ(teksty.okrzykiWygrana); break;
    case 1: okrzyk = losowyZ(teksty.okrzykiNeutralne); break;
    case 2: okrzyk = losowyZ(teksty.okrzykiPrzegrana); break;
    default: return {};
    }
    // After a change of sub-level the text after "#" is SPADEK for a loss and AWANS for the other
    // kinds.
    if (zmiana)
        okrzyk.tekst += u'#' + (rodzaj == 2 ? teksty.SPADEK : teksty.AWANS);
    return okrzyk;
}

int kodNaroznika(int x, int y)
{
    // Checks run in this order: left edge, right edge at 600, top edge, lower half. x 0, y 300
    // gives 0; x 200, y 0 gives 1; x 500, y 300 gives 3.
    if (x == 0)
        return y < kPolowaWysokosci ? 1 : 0;
    if (x == kPrawyBrzeg)
        return y < kPolowaWysokosci ? 2 : 3;
    if (y == 0)
        return x < kPolowaSzerokosci ? 1 : 2;
    if (y >= kPolowaWysokosci)
        return x < kPolowaSzerokosci ? 0 : 3;
    // A box off every edge in the upper half falls through to 0.
    return 0;
}

QString plikKomentarzaGlosowego(const QString &folderDzwiekow, int indeks, int postac, int rodzaj)
{
    if (rodzaj < 0 || rodzaj >= int(kPrzyrostkiRodzaju.size()))
        return QString();
    const QString przedrostek = postac >= 0 && postac < int(kPrzedrostkiPostaci.size())
                                    ? QString::fromUtf16(kPrzedrostkiPostaci.at(std::size_t(postac)))
                                    : QString();
    // Character 1, kind 0, index 4 gives folder + "QB_win05.mp3".
    return folderDzwiekow + przedrostek + QString::fromUtf16(kPrzyrostkiRodzaju.at(std::size_t(rodzaj)))
           + DopelnijZLewej(QString::number(indeks + 1), u'0', 2) + QStringLiteral(".mp3");
}
