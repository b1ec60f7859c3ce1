#pragma once

class AudioPlayer;
class MovieHost;
struct StanAplikacji;

// The assistant on the exercise window: its movie `sfProfesor` and the
// hidden player `mp3` of the spoken comments. What it says and which way it
// turns are the rules of session/exclamations.h.
class Asystent
{
public:
    Asystent(const StanAplikacji &stan, MovieHost &sfProfesor, AudioPlayer &mp3);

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
