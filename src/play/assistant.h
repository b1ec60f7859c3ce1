#pragma once

#include "panel_texts.h"

#include <QString>

class AudioPlayer;
class DialogPort;
class MovieHost;
struct StanAplikacji;

// The assistant's comment after each game, its spoken exclamations, the
// click sound and the report of a broken sound device.

// An exclamation: its text for the movie and its index in its list, which
// also names its spoken file.
struct TOkrzyk
{
    QString tekst;
    int indeks = 0;
};

// A random exclamation of the result kind (0 win, 1 neutral, 2 loss); after
// a change of sub-level "#" and AWANS (wins, neutral) or SPADEK (losses)
// follow. Another kind gives the empty text and index 0.
TOkrzyk WybierzOkrzyk(int rodzaj, bool zmiana, const TTekstyPanelu &teksty);

// Which way the character turns, from its box's top-left corner: towards
// the part of the exercise it does not cover.
int KodNaroznika(int x, int y);

// folderDzwiekow + "QA".."QF" (by character) + "_win"/"_neut"/"_lost" (by
// kind) + the index + 1 in two digits + ".mp3". A character outside 0..5
// gives no prefix; a kind outside 0..2 gives "" (no file).
QString PlikKomentarzaGlosowego(const QString &folderDzwiekow, int indeks, int postac, int rodzaj);

// The assistant on the exercise window: its movie `sfProfesor` and the
// hidden player `mp3` of the spoken comments.
class TAsystent
{
public:
    TAsystent(const StanAplikacji &stan, MovieHost &sfProfesor, AudioPlayer &mp3);

    // Reloads the assistant movie at x, y (in its window) and has it say a
    // random exclamation for the result; spoken too when KomunikatCzytaj.
    void PokazKomentarz(int rodzaj, int x, int y, bool zmiana);
    // Plays the spoken exclamation when its file exists; else nothing.
    void OdtworzKomentarzGlosowy(int indeks, int postac, int rodzaj);
    // A random exclamation of a random kind in the character's voice.
    void OdtworzProbkeGlosu(int postac);

private:
    const StanAplikacji &m_stan;
    MovieHost &m_sfProfesor;
    AudioPlayer &m_mp3;
};

// Makes GrajKlikniecie set the sound-effects movie's sound number to the
// click ("_root.nr_dzwieku" := "2"); nullptr makes clicks silent again.
void PodlaczDzwiekKlikniecia(MovieHost *SwDzwieki);

// The sound device failed: the music stays off from now on, and the user is
// told once.
void ZglosProblemZDzwiekiem(bool &dzwiekUszkodzony, DialogPort &dialogi);
