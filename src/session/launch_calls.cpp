/*
 * Turns an exercise's option records and its text kind into lists of movie calls, without sending
 * anything itself. wywolaniaOpcji walks the options once in their order. It takes the font family
 * lookup as a parameter, so the system's font matching can be replaced. wywolaniaTekstow picks the
 * text calls by TypSC. A caller asks for the texts only when the returned difficulty is not empty.
 */
#include "session/launch_calls.h"

#include <QFont>
#include <QFontInfo>

#include <array>

namespace {

constexpr std::array<const char16_t *, 10> kCzcionki = {
    u"Arial",   u"Batang",  u"Comic Sans MS", u"Courier New",     u"Georgia",
    u"Impact",  u"Sylfaen", u"Tahoma",        u"Times New Roman", u"Verdana",
};

constexpr int kEdycjaZKolorem = 2;
constexpr int kTypScBezKoloru = 9;

bool zmieniaSieWNieskonczonosci(int typ)
{
    return typ == 12 || typ == 16;
}

QString bezOstatniegoLimitu(QString wartosc)
{
    // Only the last character changes, on the copy: "305" becomes "301". An empty value comes back
    // empty, without touching back() of nothing.
    if (!wartosc.isEmpty())
        wartosc.back() = u'1';
    return wartosc;
}

} // namespace

QString nazwaCzcionki(QChar cyfra)
{
    if (cyfra < u'0' || cyfra > u'9')
        return QString();
    return QString::fromUtf16(kCzcionki.at(std::size_t(cyfra.unicode() - u'0')));
}

QString rodzinaCzcionki(const QString &nazwa)
{
    return nazwa.isEmpty() ? QString() : QFontInfo(QFont(nazwa)).family();
}

OpcjeDoWyslania wywolaniaOpcji(const std::vector<TOpcja> &opcje, int nrEdycji, int TypSC, bool czyNieskonczonosc,
                                const std::function<QString(const QString &)> &rodzina)
{
    OpcjeDoWyslania wynik;
    for (const TOpcja &opcja : opcje) {
        const QString funkcja = QStringLiteral("set_") + opcja.key;
        if (opcja.key == u"trudnosc") {
            wynik.trudnosc = opcja.wartosc;
        } else if (opcja.key == u"BGColor") {
            const bool kolorTla = nrEdycji == kEdycjaZKolorem && TypSC != kTypScBezKoloru;
            wynik.wywolania.append({kolorTla ? QStringLiteral("set_kolorTla") : funkcja, opcja.wartosc});
        } else if (opcja.key == u"rodzajCzcionki") {
            // An empty value has no first character and passes the empty name. For "3#abc" the
            // family of digit 3 is joined by '#' to "abc".
            const QString nazwa = opcja.wartosc.isEmpty() ? QString() : nazwaCzcionki(opcja.wartosc.front());
            wynik.wywolania.append({funkcja, rodzina(nazwa) + u'#' + opcja.wartosc.mid(2)});
        } else if (zmieniaSieWNieskonczonosci(opcja.typ) && czyNieskonczonosc) {
            wynik.wywolania.append({funkcja, bezOstatniegoLimitu(opcja.wartosc)});
        } else {
            wynik.wywolania.append({funkcja, opcja.wartosc});
        }
    }
    return wynik;
}

QList<Wywolanie> wywolaniaTekstow(int TypSC, const TListySlow &listySlow)
{
    switch (TypSC) {
    case 1:
    case 3:
        return {{QStringLiteral("set_tekscik"), QString()}};
    case 2:
        return {{QStringLiteral("set_tekscik"), QString()}, {QStringLiteral("set_tekstPytania"), QString()}};
    case 4: {
        QList<Wywolanie> wywolania;
        for (const TOpisListySlow &opis : OpisyListSlow())
            wywolania.append({opis.wywolanie.toString(), LosujWyrazy(listySlow.*opis.lista)});
        return wywolania;
    }
    default:
        return {};
    }
}
