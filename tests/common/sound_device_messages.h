#pragma once

#include <QString>

// What the media backend prints on a machine without a sound device: a
// fact of the machine, not a fault of the movie that plays a sound.
inline bool tellsOfNoSoundDevice(const QString &message)
{
    return message == u"No audio device detected" || message.startsWith(u"PulseAudioService: pa_context_connect()");
}
