/*
 * Sets the caller's broken-sound flag, then shows an unowned OK message about missing speakers or
 * sound card.
 */
#include "session/sound_fault.h"

#include "platform/dialog_port.h"

#include <QString>

void ZglosProblemZDzwiekiem(bool &dzwiekUszkodzony, DialogPort &dialogi)
{
    dzwiekUszkodzony = true;
    dialogi.PokazKomunikat(
        QStringLiteral("Wystąpił problem z dźwiekiem. Brak głośników, słuchawek lub karty muzycznej."), Przyciski::Ok,
        Wlasciciel::Brak, kTekstZwykly);
}
