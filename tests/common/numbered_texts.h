#pragma once

#include "content/panel_texts.h"

// Panel texts whose exclamations name their list and place ("win0", "neut3",
// "lost19"), so that a test can tell which one was drawn.
inline TTekstyPanelu numberedTexts()
{
    TTekstyPanelu texts;
    for (int i = 0; i < texts.okrzykiWygrana.size(); ++i)
        texts.okrzykiWygrana[i] = QStringLiteral("win%1").arg(i);
    for (int i = 0; i < texts.okrzykiNeutralne.size(); ++i)
        texts.okrzykiNeutralne[i] = QStringLiteral("neut%1").arg(i);
    for (int i = 0; i < texts.okrzykiPrzegrana.size(); ++i)
        texts.okrzykiPrzegrana[i] = QStringLiteral("lost%1").arg(i);
    texts.AWANS = QStringLiteral("Awans!");
    texts.SPADEK = QStringLiteral("Spadek.");
    return texts;
}
