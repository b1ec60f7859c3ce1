/*
 * Provides the exercise tests' harness: the installation's catalogue, loaded once, and a run that
 * launches an exercise movie in a MovieHost the way the program does. A run is used in order:
 * construct, load, start, then wait for a phase or command and query what came. Every FSCommand is
 * recorded in three parallel lists, holding the text, the wall-clock moment and the game's time. A
 * warning catcher swaps in its own Qt message handler for its lifetime and gathers messages into
 * one static list.
 */
#include "exercise_launch.h"

#include "fake_dialog_port.h"
#include "session/launch_calls.h"
#include "sound_device_messages.h"

#include <QQmlProperty>
#include <QQuickWidget>
#include <QtTest/QTest>

const InstalledExercises &InstalledExercises::get()
{
    // A function-local static is initialised once, on first call; the fake dialog port lives only
    // while loading.
    static const InstalledExercises installed = [] {
        FakeDialogPort dialogi;
        return InstalledExercises{WczytajCwiczeniaInstalacji(QStringLiteral(KORDELA_INSTALL_ROOT), dialogi)};
    }();
    return installed;
}

ExerciseRun::ExerciseRun()
{
    host.setAllowedFolder(QStringLiteral(KORDELA_INSTALL_ROOT));
    host.resize(900, 600);
    host.show();
    clock.start();
    // The three lists grow together, so index i in each refers to the same command; cameAt and
    // gameTimeAt rely on this.
    QObject::connect(&host, &MovieHost::OnFSCommand, [this](const QString &command, const QString &args) {
        commands << command + u' ' + args;
        moments << clock.elapsed();
        gameMoments << gameTime();
    });
}

bool ExerciseRun::load(const TCwiczenie &cwiczenie, const TListySlow &listy)
{
    // The number is zero-padded to two digits, e.g. exercise 4 loads mi/04.swf.
    host.LoadMovie(0, QStringLiteral(KORDELA_INSTALL_ROOT "/EXERCISES/mi/%1.swf")
                          .arg(cwiczenie.numer, 2, 10, QLatin1Char('0')));
    // No root item means the movie did not load.
    if (!root())
        return false;
    const OpcjeDoWyslania opcje = wywolaniaOpcji(cwiczenie.opcje, 0, cwiczenie.TypSC, false);
    for (const Wywolanie &w : opcje.wywolania)
        host.call(w.funkcja, {w.argument});
    // Word lists are sent only when the options carry a text difficulty.
    if (!opcje.trudnosc.isEmpty()) {
        for (const Wywolanie &w : wywolaniaTekstow(cwiczenie.TypSC, listy))
            host.call(w.funkcja, {w.argument});
    }
    return true;
}

void ExerciseRun::start(const QString *teksty, double tempo)
{
    host.SetVariable(QStringLiteral("_root.tempo"), QString::number(tempo));
    host.call(QStringLiteral("startuj"));
    if (teksty)
        host.call(QStringLiteral("set_teksty"), {*teksty});
    host.Play();
}

QQuickItem *ExerciseRun::root() const
{
    return host.quickWidget()->rootObject();
}

QString ExerciseRun::phase() const
{
    // Without a root item the phase is empty, so waitForPhase keeps polling until its timeout.
    return root() ? QQmlProperty::read(root(), QStringLiteral("faza")).toString() : QString();
}

bool ExerciseRun::waitForPhase(const QString &faza, int milliseconds) const
{
    // qWaitFor processes events between checks, so the movie keeps playing while the test waits.
    return QTest::qWaitFor([&] { return phase() == faza; }, milliseconds);
}

bool ExerciseRun::waitForCommand(const QString &command, int milliseconds) const
{
    return QTest::qWaitFor([&] { return commands.contains(command); }, milliseconds);
}

QStringList ExerciseRun::ticks() const
{
    QStringList t;
    for (const QString &c : commands)
        if (c.startsWith(u"TIME ") && c != u"TIME END")
            t << c;
    return t;
}

qint64 ExerciseRun::cameAt(const QString &command) const
{
    // indexOf finds the first occurrence; a command that never came gives -1.
    const qsizetype i = commands.indexOf(command);
    return i < 0 ? -1 : moments.at(i);
}

double ExerciseRun::gameTime() const
{
    // Gives -1 when there is no root item or no czasGry object.
    const QObject *czas = root() ? root()->findChild<QObject *>(QStringLiteral("czasGry")) : nullptr;
    return czas ? czas->property("teraz").toDouble() : -1;
}

double ExerciseRun::gameTimeAt(const QString &command) const
{
    const qsizetype i = commands.indexOf(command);
    return i < 0 ? -1 : gameMoments.at(i);
}

int secondsOfLimit(const TCwiczenie &cwiczenie)
{
    // A value "30|0" gives 30; without a czasLimit option the result is -1.
    for (const TOpcja &o : cwiczenie.opcje)
        if (o.key == u"czasLimit")
            return o.wartosc.section(u'|', 0, 0).toInt();
    return -1;
}

WarningsCaught::WarningsCaught()
{
    // The list is static, so it is emptied so that messages kept by an earlier catcher are not
    // counted.
    list().clear();
    // The previous handler is restored by the destructor, so nested catchers must end in reverse
    // order.
    m_previous = qInstallMessageHandler(&WarningsCaught::collect);
}

WarningsCaught::~WarningsCaught()
{
    qInstallMessageHandler(m_previous);
}

QStringList &WarningsCaught::list()
{
    static QStringList caught;
    return caught;
}

void WarningsCaught::collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !tellsOfNoSoundDevice(message))
        list() << message;
}
