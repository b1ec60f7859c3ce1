#pragma once

#include "content/exercise_record.h"
#include "content/panel_texts.h"
#include "players/profiles.h"

#include <QString>

#include <vector>

// The current player's statistics notebook (an HTML page per level) and the
// two battery gauges of the learning level. Windows show what these build.

inline constexpr int kWierszeNotatnika = 16;   // table rows visible at a time
inline constexpr int kSzerokoscBaterii = 172; // pixels of a full battery

// The page of the level (0–4; anything else shows level 0): one row per
// exercise record, the rows from pozycjaPrzewijania + 1 to
// pozycjaPrzewijania + 16 written, every row counted in the totals. Trophy
// pictures are named in folderJezykowWzgledny ("./LANG/") and used only when
// the file exists in folderJezykow; both end with "/".
QString StronaStatystyk(const std::vector<TCwiczenie> &cwiczenia, int poziom, int pozycjaPrzewijania,
                        const TTekstyPanelu &teksty, const QString &folderJezykowWzgledny,
                        const QString &folderJezykow);

// wygrane / proby × 100 rounded half up to one decimal, in its shortest form
// with the user's decimal separator, then " %"; empty when proby is 0.
QString tekstProcentu(int wygrane, int proby);

// The notebook scroll bar's maximum for this many rows: rows − 16, or 0 when
// all rows fit and the scroll bar is hidden.
int maksimumPrzewijania(int wierszy);

// The gauges of the current exercise. Empty picture names (any level but the
// learning one) leave the trophies as they are. A sub-level threshold of 0
// keeps its gauge still: good battery empty, bad cover full.
struct StanBaterii
{
    int szerokoscDobrej = 0;                     // pBateriaGood, from the left
    int szerokoscOkladkiZlej = kSzerokoscBaterii; // pBateriaBadNad over the full bad battery
    QString pucharMalyZly;                       // pBateriaBadPuchar
    QString pucharMalyDobry;                     // pBateriaGoodPuchar
    QString puchar;                              // imgPuchar
};
StanBaterii ustawieniaBaterii(const TCwiczenie &cwiczenie);

// The current player's stored statistics level; 0 when there is no current
// player or the stored text is not a number from 0 to 4.
int poziomStatystyk(const TGracze &gracze);

// What a level button does to the lists: the current player's statistics
// level becomes `poziom`. The caller stores it (ZapiszPostep kind 8) and
// rebuilds the page.
void ZmienPoziomStatystyk(TGracze &gracze, int poziom);
