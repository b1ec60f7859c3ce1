/*
 * Runs the assistant that comments on each result. WybierzOkrzyk draws a random text together with
 * its index. PokazKomentarz reloads the movie, places it, and hands it the text, orientation, mode
 * and face through named calls before starting it. When speaking is on, the same index goes to
 * PlikKomentarzaGlosowego, so the voice matches the shown text. The file also wires the click
 * sound to the sound-effects movie and reports a broken sound device.
 */
#include "assistant.h"

#include "app_state.h"
#include "audio_player.h"
#include "click_sound.h"
#include "dialog_port.h"
#include "movie_host.h"
#include "text_helpers.h"

#include <QFileInfo>

#include <array>

namespace {

// Indexed by the character number (nrProfesora), 0 to 5.
constexpr std::array<const char16_t *, 6> kPrzedrostkiPostaci = {u"QA", u"QB", u"QC", u"QD", u"QE", u"QF"};
// Indexed by result kind: 0 win, 1 neutral, 2 loss.
constexpr std::array<const char16_t *, 3> kPrzyrostkiRodzaju = {u"_win", u"_neut", u"_lost"};

// The assistant's box turns towards the exercise: codes 0 lower left,
// 1 upper left, 2 upper right, 3 lower right of the window.
constexpr int kPolowaSzerokosci = 450;
constexpr int kPolowaWysokosci = 260;
constexpr int kPrawyBrzeg = 600;

constexpr int kRozmiarTekstu = 10;

// An empty list gives Losuj(0) = 0, and value(0) then gives the empty text with index 0.
TOkrzyk losowyZ(const QStringList &lista)
{
    const int k = Losuj(int(lista.size()));
    return {lista.value(k), k};
}

} // namespace

TOkrzyk WybierzOkrzyk(int rodzaj, bool zmiana, const TTekstyPanelu &teksty)
{
    TOkrzyk okrzyk;
    switch (rodzaj) {
    case 0: okrzyk = losowyZ(teksty.okrzykiWygrana); break;
    case 1: okrzyk = losowyZ(teksty.okrzykiNeutralne); break;
    case 2: okrzyk = losowyZ(teksty.okrzykiPrzegrana); break;
    default: return {};
    }
    // A loss with a change gives "<text>#" + SPADEK; a win or neutral result gives "<text>#" +
    // AWANS.
    if (zmiana)
        okrzyk.tekst += u'#' + (rodzaj == 2 ? teksty.SPADEK : teksty.AWANS);
    return okrzyk;
}

// Only box positions on an edge are told apart. (0, 300) gives 0, (600, 100) gives 2, (200, 0)
// gives 1 and (500, 400) gives 3. A position inside the window with y below 260 gives 0.
int KodNaroznika(int x, int y)
{
    if (x == 0)
        return y < kPolowaWysokosci ? 1 : 0;
    if (x == kPrawyBrzeg)
        return y < kPolowaWysokosci ? 2 : 3;
    if (y == 0)
        return x < kPolowaSzerokosci ? 1 : 2;
    if (y >= kPolowaWysokosci)
        return x < kPolowaSzerokosci ? 0 : 3;
    return 0;
}

QString PlikKomentarzaGlosowego(const QString &folderDzwiekow, int indeks, int postac, int rodzaj)
{
    if (rodzaj < 0 || rodzaj >= int(kPrzyrostkiRodzaju.size()))
        return QString();
    // A character outside 0..5 leaves the name without a prefix rather than failing.
    const QString przedrostek = postac >= 0 && postac < int(kPrzedrostkiPostaci.size())
                                    ? QString::fromUtf16(kPrzedrostkiPostaci.at(std::size_t(postac)))
                                    : QString();
    // With folder "snd/", index 4, character 1 and kind 0, the result is "snd/QB_win05.mp3". Index
    // 99 gives "100", since the padding never cuts.
    return folderDzwiekow + przedrostek + QString::fromUtf16(kPrzyrostkiRodzaju.at(std::size_t(rodzaj)))
           + DopelnijZLewej(QString::number(indeks + 1), u'0', 2) + QStringLiteral(".mp3");
}

TAsystent::TAsystent(const StanAplikacji &stan, MovieHost &sfProfesor, AudioPlayer &mp3)
    : m_stan(stan)
    , m_sfProfesor(sfProfesor)
    , m_mp3(mp3)
{
}

void TAsystent::PokazKomentarz(int rodzaj, int x, int y, bool zmiana)
{
    const TOkrzyk okrzyk = WybierzOkrzyk(rodzaj, zmiana, m_stan.teksty);
    const TOpcjeSystemowe &opcje = m_stan.opcje;

    m_sfProfesor.LoadMovie(0, m_stan.folderCwiczen + QStringLiteral("blank.swf"));
    m_sfProfesor.LoadMovie(0, m_stan.folderCwiczen + QStringLiteral("showman.swf"));
    m_sfProfesor.move(x, y);
    m_sfProfesor.call(QStringLiteral("set_teksty"), {okrzyk.tekst});
    // The corner code is computed from the same x, y that the movie was just moved to.
    m_sfProfesor.call(QStringLiteral("set_orient"), {QString::number(KodNaroznika(x, y))});
    m_sfProfesor.call(QStringLiteral("set_tryb"),
                      {opcje.KomunikatPelnyUproszczony ? QStringLiteral("1") : QStringLiteral("0")});
    m_sfProfesor.call(QStringLiteral("set_ruch"), {QStringLiteral("1")});
    m_sfProfesor.call(QStringLiteral("set_face"), {QString::number(opcje.nrProfesora), QString::number(rodzaj)});
    // All the setters run before "startuj", so the movie starts with its text, orientation and
    // face already set.
    m_sfProfesor.call(QStringLiteral("startuj"));
    m_sfProfesor.show();
    m_sfProfesor.Play();

    if (opcje.KomunikatCzytaj)
        OdtworzKomentarzGlosowy(okrzyk.indeks, opcje.nrProfesora, rodzaj);
}

void TAsystent::OdtworzKomentarzGlosowy(int indeks, int postac, int rodzaj)
{
    const QString plik = PlikKomentarzaGlosowego(m_stan.folderDzwiekow, indeks, postac, rodzaj);
    // A missing sound file is skipped silently, so the text comment still shows without voice.
    if (plik.isEmpty() || !QFileInfo::exists(plik))
        return;
    m_mp3.open(plik);
    m_mp3.play();
}

void TAsystent::OdtworzProbkeGlosu(int postac)
{
    // The kind is 0, 1 or 2, and the index is drawn within the size of a text list, following the
    // same numbering as the spoken files.
    const int rodzaj = Losuj(3);
    const int indeks = rodzaj == 0 ? Losuj(int(m_stan.teksty.okrzykiWygrana.size()))
                                   : Losuj(int(m_stan.teksty.okrzykiNeutralne.size()));
    OdtworzKomentarzGlosowy(indeks, postac, rodzaj);
}

void PodlaczDzwiekKlikniecia(MovieHost *SwDzwieki)
{
    if (!SwDzwieki) {
        ustawDzwiekKlikniecia({});
        return;
    }
    // The lambda keeps the raw pointer, so clicks must be detached with nullptr before that movie
    // is destroyed.
    ustawDzwiekKlikniecia([SwDzwieki] { SwDzwieki->SetVariable(QStringLiteral("_root.nr_dzwieku"), QStringLiteral("2")); });
}

void ZglosProblemZDzwiekiem(bool &dzwiekUszkodzony, DialogPort &dialogi)
{
    // The flag is set first so the caller's check already sees the sound as broken while the
    // dialog is up.
    dzwiekUszkodzony = true;
    dialogi.PokazKomunikat(
        QStringLiteral("Wystąpił problem z dźwiekiem. Brak głośników, słuchawek lub karty muzycznej."), Przyciski::Ok,
        Wlasciciel::Brak, kRozmiarTekstu);
}
