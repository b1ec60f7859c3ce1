#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rules of the system options dialog that need no window: how the copy
// of the options shows a stored value and what a click makes of it.

// The sliders run over 0..100 and start at 50; a stored volume outside the
// range cannot be shown, so the slider keeps its start and a confirm stores 50.
inline constexpr int kPoczatekSuwaka = 50;
int pozycjaSuwaka(int glosnosc);

// Muzyka1: one character per background track, "1" on.
inline constexpr int kLiczbaUtworow = 6;
inline constexpr QStringView kMuzykaWylaczona = u"000000";

// What the six track boxes show: a stored value shorter than six characters
// reads as padded with "1", as the first click will make it.
QString utworyDoPokazania(const QString &muzyka1);

// A click on track k (1..6): a value shorter than six characters is padded
// with "1" and nothing is toggled; otherwise character k flips ("1" becomes
// "0", anything else "1").
QString przelaczUtwor(const QString &muzyka1, int k);

// The backdrop pictures offered: the ".bmp" files of the DRAPERIE folder
// but "default.bmp" and the large screens' "@2x" twins, each without its
// extension, sorted by name; the chosen one is the entry whose full name
// equals `plik` exactly, else the first.
struct ListaDraperii
{
    QStringList nazwy;
    int wybrana = -1; // -1: the list is empty
};
ListaDraperii WypelnijListeDraperii(const QStringList &plikiFolderu, const QString &plik);

// `plik` stored on a confirm: the list's text and ".bmp" (only ".bmp" when
// the list is empty).
QString plikDraperii(const QString &tekstListy);

// The colours of the one-colour backdrop list: the sixteen standard colours,
// as 0x00BBGGRR values, then the list's own entries.
struct KolorListy
{
    QString nazwa;
    int bgr = 0;
};
QList<KolorListy> koloryStandardowe();
// The entry a colour chosen with the picker, or a stored colour that is not
// a standard one, is shown under.
inline constexpr QStringView kKolorInny = u"Inny";
// The entry that opens the picker.
inline constexpr QStringView kKolorDowolny = u"Dowolny ...";
