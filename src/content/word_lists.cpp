#include "content/word_lists.h"

#include "content/code_tables.h"
#include "platform/dialog_port.h"
#include "platform/file_read.h"
#include "platform/text_codec.h"
#include "platform/text_helpers.h"

#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

namespace {

using T = TListySlow;

constexpr TOpisListySlow kOpisyListSlow[] = {
    {&T::wyrazy2, u"words2.txt", u"set_wyrazy2"},
    {&T::wyrazy3, u"words3.txt", u"set_wyrazy3"},
    {&T::wyrazy4, u"words4.txt", u"set_wyrazy4"},
    {&T::wyrazy5, u"words5.txt", u"set_wyrazy5"},
    {&T::wyrazy6, u"words6.txt", u"set_wyrazy6"},
    {&T::wyrazy7, u"words7.txt", u"set_wyrazy7"},
    {&T::wyrazy8, u"words8.txt", u"set_wyrazy8"},
    {&T::wyrazy9, u"words9.txt", u"set_wyrazy9"},
    {&T::wyrazy10, u"words10.txt", u"set_wyrazy10"},
    {&T::wyrazy11, u"words11.txt", u"set_wyrazy11"},
    {&T::wyrazy12, u"words12.txt", u"set_wyrazy12"},
    {&T::wyrazy13, u"words13.txt", u"set_wyrazy13"},
    {&T::wyrazy14, u"words14.txt", u"set_wyrazy14"},
    {&T::wyrazy15, u"words15.txt", u"set_wyrazy15"},
    {&T::wyrazy2s, u"words1_1.txt", u"set_wyrazy2s"},
    {&T::wyrazy3s, u"words1_2.txt", u"set_wyrazy3s"},
};

// A list added to TListySlow without a row here would never be filled.
static_assert(sizeof(TListySlow) == sizeof(QStringList) * std::size(kOpisyListSlow));

// The word files lie in the folder of this edition whatever edition runs.
constexpr int kNrEdycjiSlow = 2;

// A movie takes a hundred words of a list and the installation's files hold
// a few kB: a far larger file is not a word list.
constexpr qint64 kNajwiekszyPlikSlow = 1024 * 1024;

void wczytajPlikSlow(const QString &sciezka, QStringList &lista)
{
    QByteArray bajty;
    const FileRead odczyt = readWholeFile(sciezka, kNajwiekszyPlikSlow, bajty);
    reportUnreadFile(sciezka, odczyt, kNajwiekszyPlikSlow);
    if (odczyt != FileRead::Read)
        return;
    QStringList linie = decodeUtf8OrWindows1250(bajty).split(u'\n');
    // The line break that ends the last line opens no new one.
    if (linie.last().isEmpty())
        linie.removeLast();
    for (const QString &linia : std::as_const(linie))
        PodzielPrzecinkami(linia, lista);
}

// Puts the numbers 0 … n-1 in a uniformly random order.
std::vector<qsizetype> losowaKolejnosc(qsizetype n)
{
    std::vector<qsizetype> kolejnosc(std::size_t(n), 0);
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    for (qsizetype i = n - 1; i > 0; --i)
        std::swap(kolejnosc[std::size_t(i)], kolejnosc[std::size_t(Losuj(int(i + 1)))]);
    return kolejnosc;
}

} // namespace

std::span<const TOpisListySlow> OpisyListSlow()
{
    return kOpisyListSlow;
}

void PodzielPrzecinkami(const QString &linia, QStringList &lista)
{
    QStringList kawalki;
    Podziel(linia, u',', kawalki);
    lista.append(kawalki);
}

void WczytajListySlow(const QString &folderCwiczen, const QString &tekstPostepu, DialogPort &dialogi,
                      TListySlow &listy)
{
    dialogi.pokazPostep(false, tekstPostepu, false);
    dialogi.ustawPostep(0);
    const QString folderSlow = folderCwiczen + kodEdycji(kNrEdycjiSlow) + u'/';
    for (const TOpisListySlow &opis : kOpisyListSlow) {
        QStringList &lista = listy.*opis.lista;
        lista.clear();
        wczytajPlikSlow(folderSlow + opis.plik.toString(), lista);
    }
    dialogi.ustawPostep(100);
    dialogi.zamknijPostep();
}

QString LosujWyrazy(const QStringList &lista)
{
    QString wyrazy;
    if (lista.isEmpty())
        return wyrazy;
    int wylosowane = 0;
    while (wylosowane < kLiczbaLosowanychWyrazow) {
        for (const qsizetype i : losowaKolejnosc(lista.size())) {
            if (wylosowane == kLiczbaLosowanychWyrazow)
                break;
            wyrazy += u'#';
            wyrazy += lista[i];
            ++wylosowane;
        }
    }
    return wyrazy;
}
