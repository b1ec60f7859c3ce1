#pragma once

#include "content/exercise_record.h"
#include "content/installed_exercises.h"
#include "content/word_lists.h"
#include "platform/movie_host.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QStringList>

#include <vector>

// The sample installation's exercises as the program has them after a
// player in standard mode logged in: definitions, names, texts, word lists.
struct InstalledExercises : TCwiczeniaInstalacji
{
    static const InstalledExercises &get();
    const TCwiczenie &number(int numer) const { return cwiczenia.at(std::size_t(numer - 1)); }
};

// One exercise movie in a movie host, launched the way the program launches
// it, with every command it sends recorded as "COMMAND argument" together
// with the moment it came, on the wall clock and on the game's own clock.
class ExerciseRun
{
public:
    ExerciseRun();

    // Loads mi/NN.swf and sends the options of `cwiczenie` (their
    // `wartosc`) and, when it has a text difficulty, the word lists.
    bool load(const TCwiczenie &cwiczenie, const TListySlow &listy);
    // startuj, set_teksty (unless `teksty` is null), the speed, Play.
    void start(const QString *teksty, double tempo);

    QString phase() const;
    bool waitForPhase(const QString &faza, int milliseconds = 5000) const;
    bool waitForCommand(const QString &command, int milliseconds = 5000) const;
    int count(const QString &command) const { return int(commands.count(command)); }
    // Commands that start with "TIME " and are not "TIME END".
    QStringList ticks() const;
    // When each command came, in ms since the run began.
    qint64 cameAt(const QString &command) const;
    // The game's own time (which a pause or a busy machine holds back), in
    // ms: now, and when each command came.
    double gameTime() const;
    double gameTimeAt(const QString &command) const;

    QQuickItem *root() const;

    MovieHost host;
    QStringList commands;
    QList<qint64> moments;
    QList<double> gameMoments;
    QElapsedTimer clock;
};

// A number option's value "S|F" of the time limit, as S.
int secondsOfLimit(const TCwiczenie &cwiczenie);

// Collects every warning (or worse) that Qt or QML prints while it lives
// (save the media backend telling that the machine has no sound device),
// instead of printing it: a movie must play silently.
class WarningsCaught
{
public:
    WarningsCaught();
    ~WarningsCaught();
    WarningsCaught(const WarningsCaught &) = delete;
    WarningsCaught &operator=(const WarningsCaught &) = delete;

    QString text() const { return list().join(u'\n'); }
    bool none() const { return list().isEmpty(); }

private:
    static QStringList &list();
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &message);

    QtMessageHandler m_previous = nullptr;
};
