#pragma once

#include <QString>
#include <QStringList>

// The texts and places the desk works out from the state, apart from its
// controls.

// The welcome view's page: every "@@@" of the template becomes the welcome picture.
QString tekstPowitalny(const QString &szablon, const QString &kodJezyka, const QString &kodEdycji);

// An exercise's description as the list click shows it: the description
// without "#", then the wish of luck, right-aligned and bold.
QString opisCwiczenia(const QString &opis, const QString &powodzenia);
// The same in the description view's 12-pixel type.
QString opisCwiczeniaWidoku(const QString &opis, const QString &powodzenia);

// The exercise screen's page when not one exercise is installed (every
// exercise lacks its language file).
QString tekstBrakuCwiczen();

// The description of an exercise that cannot be started (`niedostepne`).
QString tekstNiedostepnegoCwiczenia();

// The level's name from the panel's five level names; empty for a level
// outside 0..4.
QString nazwaPoziomu(const QStringList &nazwyPoziomow, int poziom);

// The cup picture of a learning sub-level (pPuchar1 … pPuchar10); empty for a
// sub-level outside 0..9, which leaves the picture as it was.
QString pucharPodpoziomu(int postepTN);

// The preset strip: the left edge of a level's label, so that it stands
// centred over the preset picture `preset` (0..9) counted from the first.
int lewaEtykietyPresetu(int szerokoscEtykiety, int preset);
// The left edge of preset picture `preset` (0..9) in the strip.
int lewaPresetu(int preset);
