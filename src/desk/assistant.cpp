/*
 * Drives the assistant's movie and voice. PokazKomentarz picks an exclamation, reloads the movie,
 * and passes it the text, corner, mode, motion and face through calls before starting it. When
 * spoken comments are on, it hands the chosen exclamation's index to OdtworzKomentarzGlosowy, so
 * the voice matches the text. OdtworzProbkeGlosu picks a kind and an index by itself for a voice
 * sample.
 */
#include "desk/assistant.h"

#include "platform/audio_player.h"
#include "platform/movie_host.h"
#include "platform/text_helpers.h"
#include "session/app_state.h"
#include "session/exclamations.h"

#include <QFileInfo>

Asystent::Asystent(const StanAplikacji &stan, MovieHost &sfProfesor, AudioPlayer &mp3)
    : m_stan(stan)
    , m_sfProfesor(sfProfesor)
    , m_mp3(mp3)
{
}

void Asystent::PokazKomentarz(int rodzaj, int x, int y, bool zmiana)
{
    const Okrzyk okrzyk = wybierzOkrzyk(rodzaj, zmiana, m_stan.teksty);
    const TOpcjeSystemowe &opcje = m_stan.opcje;

    m_sfProfesor.LoadMovie(0, m_stan.folderCwiczen + QStringLiteral("blank.swf"));
    m_sfProfesor.LoadMovie(0, m_stan.folderCwiczen + QStringLiteral("showman.swf"));
    m_sfProfesor.move(x, y);
    m_sfProfesor.call(QStringLiteral("set_teksty"), {okrzyk.tekst});
    // The corner code derived from the position tells the movie which way to turn.
    m_sfProfesor.call(QStringLiteral("set_orient"), {QString::number(kodNaroznika(x, y))});
    m_sfProfesor.call(QStringLiteral("set_tryb"),
                      {opcje.KomunikatPelnyUproszczony ? QStringLiteral("1") : QStringLiteral("0")});
    m_sfProfesor.call(QStringLiteral("set_ruch"), {QStringLiteral("1")});
    m_sfProfesor.call(QStringLiteral("set_face"), {QString::number(opcje.nrProfesora), QString::number(rodzaj)});
    // Every set_ call comes before startuj, so the movie starts with those settings.
    m_sfProfesor.call(QStringLiteral("startuj"));
    m_sfProfesor.show();
    m_sfProfesor.Play();

    if (opcje.KomunikatCzytaj)
        OdtworzKomentarzGlosowy(okrzyk.indeks, opcje.nrProfesora, rodzaj);
}

void Asystent::OdtworzKomentarzGlosowy(int indeks, int postac, int rodzaj)
{
    const QString plik = plikKomentarzaGlosowego(m_stan.folderDzwiekow, indeks, postac, rodzaj);
    // An empty name or a missing file gives silence, without any error.
    if (plik.isEmpty() || !QFileInfo::exists(plik))
        return;
    m_mp3.open(plik);
    m_mp3.play();
}

void Asystent::OdtworzProbkeGlosu(int postac)
{
    // Kind 0 draws its index over okrzykiWygrana (34 by default); kinds 1 and 2 both draw over
    // okrzykiNeutralne (20 by default).
    const int rodzaj = Losuj(3);
    const int indeks = rodzaj == 0 ? Losuj(int(m_stan.teksty.okrzykiWygrana.size()))
                                   : Losuj(int(m_stan.teksty.okrzykiNeutralne.size()));
    OdtworzKomentarzGlosowy(indeks, postac, rodzaj);
}
