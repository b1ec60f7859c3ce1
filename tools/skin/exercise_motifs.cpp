/*
 * Builds the table that pairs each exercise's number and name with the function that paints its
 * motif. The table is a static array built on the first call. Callers get a span over it and walk
 * it without copying. Lookups elsewhere search by `number`, not by position in the table.
 */
#include "exercise_motifs.h"

#include <array>

namespace skin {

std::span<const ExerciseMotif> exerciseMotifs()
{
    // Because the array is static, the returned span stays valid for the whole program.
    static const std::array<ExerciseMotif, 19> motifs = {{
        {1, "ciag_cyfr", motif::digitRow},
        {2, "pary_obrazkow", motif::cardPairs},
        {3, "swiecace_pola", motif::litFields},
        {4, "lista_slow", motif::shoppingList},
        {5, "kolorowe_swiatla", motif::colouredLights},
        {6, "twarze_i_imiona", motif::facesAndNames},
        {7, "kolejnosc_kart", motif::cardOrder},
        {8, "co_sie_zmienilo", motif::roomChange},
        {9, "trasa_biedronki", motif::ladybugRoute},
        {10, "szyfr_znakow", motif::symbolCipher},
        {11, "bylo_przed_chwila", motif::stepsBack},
        {12, "numery_telefonow", motif::phoneNumbers},
        {13, "daty_i_wydarzenia", motif::calendarDates},
        {14, "historyjka", motif::storyBook},
        {15, "ksztalty_i_kolory", motif::paintShapes},
        {16, "rzeczy_na_polce", motif::shelfThings},
        {17, "lancuch_slow", motif::wordTrain},
        {18, "godziny_na_zegarach", motif::clockTimes},
        {19, "ile_ich_bylo", motif::countThings},
    }};
    return motifs;
}

} // namespace skin
