#pragma once

// Sets what the media libraries read from the environment, unless the user
// set it: call it first thing in main, before the application object and
// before any sound or movie. Values the user set are kept.
// - QT_MEDIA_BACKEND=gstreamer: Qt Multimedia's other backend crashes on
//   machines without a sound device.
// - ORC_CODE=backup: GStreamer's loop compiler keeps the code it makes in a
//   sparse file mapped from the runtime, home or temporary folder; on a full
//   disk the first sound then ends the program with SIGBUS. Its plain C
//   loops need no file.
// - GST_PLUGIN_FEATURE_RANK: the JACK sound server's parts are never
//   picked. Merely looking for sound devices loads its library, which locks
//   a shared database in /dev/shm; a copy of the program killed meanwhile
//   leaves the lock taken, and every later start hangs at its first sound.
void prepareMediaEnvironment();
