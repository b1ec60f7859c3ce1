#include "session/exclamations.h"

#include "platform/text_helpers.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char16_t *, 6> kPrzedrostkiPostaci = {u"QA", u"QB", u"QC", u"QD", u"QE", u"QF"};
constexpr std::array<const char16_t *, 3> kPrzyrostkiRodzaju = {u"_win", u"_neut", u"_lost"};

// The assistant's box turns towards the exercise: codes 0 lower left,
// 1 upper left, 2 upper right, 3 lower right of the window.
constexpr int kPolowaSzerokosci = 450;
constexpr int kPolowaWysokosci = 260;
constexpr int kPrawyBrzeg = 600;

constexpr qsizetype kNajdluzszaNazwaPolecenia = 100;

// The exercise area and the assistant's box in it.
constexpr int kSzerokoscGry = 900;
constexpr int kWysokoscGry = 600;
constexpr int kSzerokoscAsystenta = 440;
constexpr int kWysokoscAsystenta = 340;

Okrzyk losowyZ(const QStringList &lista)
{
    const int k = Losuj(int(lista.size()));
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
    if (zmiana)
        okrzyk.tekst += u'#' + (rodzaj == 2 ? teksty.SPADEK : teksty.AWANS);
    return okrzyk;
}

int kodNaroznika(int x, int y)
{
    if (x == 0)
        return y < kPolowaWysokosci ? 1 : 0;
    if (x == kPrawyBrzeg)
        return y < kPolowaWysokosci ? 2 : 3;
    if (y == 0)
        return x < kPolowaSzerokosci ? 1 : 2;
    if (y >= kPolowaWysokosci)
        return x < kPolowaSzerokosci ? 0 : 3;
    return 0;
}

QString plikPolecenia(const QString &folderDzwiekow, int postac, const QString &tekst)
{
    static const QHash<QChar, QChar> bezZnakow = {{u'ą', u'a'}, {u'ć', u'c'}, {u'ę', u'e'}, {u'ł', u'l'}, {u'ń', u'n'},
                                                 {u'ó', u'o'}, {u'ś', u's'}, {u'ź', u'z'}, {u'ż', u'z'}};
    if (postac < 0 || postac >= int(kPrzedrostkiPostaci.size()))
        return QString();
    QString nazwa;
    for (const QChar znak : tekst.toLower()) {
        const QChar litera = bezZnakow.value(znak, znak);
        if ((litera >= u'a' && litera <= u'z') || (litera >= u'0' && litera <= u'9'))
            nazwa += litera;
        else if (!nazwa.isEmpty() && !nazwa.endsWith(u'_'))
            nazwa += u'_';
    }
    if (nazwa.endsWith(u'_'))
        nazwa.chop(1);
    nazwa.truncate(kNajdluzszaNazwaPolecenia);
    if (nazwa.isEmpty())
        return QString();
    return folderDzwiekow + QStringLiteral("polecenia/") + QString::fromUtf16(kPrzedrostkiPostaci.at(std::size_t(postac)))
           + u'_' + nazwa + QStringLiteral(".mp3");
}

QPoint miejsceAsystenta(int x, int y)
{
    return {std::clamp(x, 0, kSzerokoscGry - kSzerokoscAsystenta), std::clamp(y, 0, kWysokoscGry - kWysokoscAsystenta)};
}

QString plikKomentarzaGlosowego(const QString &folderDzwiekow, int indeks, int postac, int rodzaj)
{
    if (rodzaj < 0 || rodzaj >= int(kPrzyrostkiRodzaju.size()))
        return QString();
    const QString przedrostek = postac >= 0 && postac < int(kPrzedrostkiPostaci.size())
                                    ? QString::fromUtf16(kPrzedrostkiPostaci.at(std::size_t(postac)))
                                    : QString();
    return folderDzwiekow + przedrostek + QString::fromUtf16(kPrzyrostkiRodzaju.at(std::size_t(rodzaj)))
           + DopelnijZLewej(QString::number(indeks + 1), u'0', 2) + QStringLiteral(".mp3");
}
