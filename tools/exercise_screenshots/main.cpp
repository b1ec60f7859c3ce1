// Plays each exercise movie of an installation offscreen, as the program
// launches it at a learning sub-level, and saves four pictures of it:
//   NN-1-pokaz.png       the show phase, a moment in
//   NN.png               mid-game: the answer phase, partly answered (or
//                        just begun, where a right answer ends the game)
//   NN-3-wygrana.png     the review of a right answer
//   NN-4-przegrana.png   the review of a wrong answer (another game)
// and, when DEMO is among the chosen, DEMO-K.png for each scene K of the
// presentation.
// usage: exercise_screenshots <installation> <out-folder> [sub-level 0..9] [NN|DEMO …]
#include "content/installed_exercises.h"
#include "content/word_lists.h"
#include "platform/dialog_port.h"
#include "platform/movie_host.h"
#include "players/progress.h"
#include "session/launch_calls.h"

#include <QApplication>
#include <QDir>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTextStream>
#include <QtTest/QTest>
#include <QTimer>

#include <cstdio>

namespace {

class Shooter
{
public:
    Shooter(const QString &root, const QString &out) : m_root(root), m_out(out)
    {
        m_host.setAllowedFolder(root);
        m_host.resize(900, 600);
        m_host.show();
    }

    QString phase() const
    {
        return QQmlProperty::read(m_host.quickWidget()->rootObject(), QStringLiteral("faza")).toString();
    }

    bool launch(const TCwiczenie &cwiczenie, const TListySlow &listy)
    {
        m_host.LoadMovie(0, m_root + QStringLiteral("/EXERCISES/mi/%1.swf").arg(cwiczenie.numer, 2, 10, QLatin1Char('0')));
        if (m_host.moviePath().isEmpty())
            return false;
        const OpcjeDoWyslania opcje = wywolaniaOpcji(cwiczenie.opcje, 0, cwiczenie.TypSC, false);
        for (const Wywolanie &w : opcje.wywolania)
            m_host.call(w.funkcja, {w.argument});
        if (!opcje.trudnosc.isEmpty())
            for (const Wywolanie &w : wywolaniaTekstow(cwiczenie.TypSC, listy))
                m_host.call(w.funkcja, {w.argument});
        m_host.call(QStringLiteral("startuj"));
        m_host.call(QStringLiteral("set_teksty"), {cwiczenie.teksty});
        m_host.Play();
        return true;
    }

    void save(const QString &name)
    {
        const QString path = QDir(m_out).filePath(name);
        if (m_host.quickWidget()->grabFramebuffer().save(path))
            QTextStream(stdout) << "saved " << path << Qt::endl;
    }

    // The answer phase comes sooner with the game sped up.
    bool skipToAnswer()
    {
        m_host.SetVariable(QStringLiteral("_root.tempo"), QStringLiteral("100"));
        const bool reached = QTest::qWaitFor([this] { return phase() == u"odpowiedz"; }, 10000);
        m_host.SetVariable(QStringLiteral("_root.tempo"), QStringLiteral("1"));
        return reached;
    }

    // Most games take the whole right answer and give its last step back. A
    // game that the right answer ends at once (the last pair found, the last
    // round repeated, the run played out) is launched again and left a
    // moment into its answer instead, with a card turned where it has cards.
    bool answerPartly(const TCwiczenie &cwiczenie, const TListySlow &listy)
    {
        m_host.call(QStringLiteral("testOdpowiedz"), {QStringLiteral("1")});
        m_host.call(QStringLiteral("cofnij"));
        m_host.call(QStringLiteral("przelacz"), {QStringLiteral("0")});
        if (phase() != u"wynik")
            return true;
        if (!launch(cwiczenie, listy) || !skipToAnswer())
            return false;
        m_host.call(QStringLiteral("odkryj"), {QStringLiteral("0")});
        return true;
    }

    void shoot(const TCwiczenie &cwiczenie, const TListySlow &listy)
    {
        const QString nn = QStringLiteral("%1").arg(cwiczenie.numer, 2, 10, QLatin1Char('0'));
        if (!launch(cwiczenie, listy))
            return;
        QTest::qWait(1500);
        save(nn + QStringLiteral("-1-pokaz.png"));
        if (!skipToAnswer())
            return;
        if (!answerPartly(cwiczenie, listy))
            return;
        QTest::qWait(900);
        save(nn + QStringLiteral(".png"));
        m_host.call(QStringLiteral("testOdpowiedz"), {QStringLiteral("1")});
        m_host.call(QStringLiteral("sprawdz"));
        QTest::qWait(1200);
        save(nn + QStringLiteral("-3-wygrana.png"));

        if (!launch(cwiczenie, listy) || !skipToAnswer())
            return;
        m_host.call(QStringLiteral("testOdpowiedz"), {QStringLiteral("0")});
        m_host.call(QStringLiteral("sprawdz"));
        QTest::qWait(1200);
        save(nn + QStringLiteral("-4-przegrana.png"));
    }

    // The presentation is not played: its time is set to the middle of
    // each scene in turn.
    void shootDemo()
    {
        m_host.resize(900, 621);
        m_host.LoadMovie(0, m_root + QStringLiteral("/DEMO.swf"));
        if (m_host.moviePath().isEmpty())
            return;
        const QVariantList lengths =
            QQmlProperty::read(m_host.quickWidget()->rootObject(), QStringLiteral("dlugosci")).toList();
        double start = 0;
        for (qsizetype k = 0; k < lengths.size(); ++k) {
            const double length = lengths[k].toDouble();
            m_host.SetVariable(QStringLiteral("_root.t"), QString::number(start + length * 0.8));
            QTest::qWait(900);
            save(QStringLiteral("DEMO-%1.png").arg(k + 1));
            start += length;
        }
        m_host.resize(900, 600);
    }

private:
    QString m_root;
    QString m_out;
    MovieHost m_host;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fputs("usage: exercise_screenshots <installation> <out-folder> [sub-level 0..9] [NN ...]\n", stderr);
        return 2;
    }
    const QString root = QDir(args[1]).absolutePath();
    QDir().mkpath(args[2]);
    const int subLevel = args.size() > 3 ? qBound(0, args[3].toInt(), kPodpoziomyNauki - 1) : 4;

    SilentDialogPort dialogi;
    TCwiczeniaInstalacji zainstalowane = WczytajCwiczeniaInstalacji(root, dialogi);
    std::vector<TCwiczenie> &cwiczenia = zainstalowane.cwiczenia;
    const TListySlow &listy = zainstalowane.listySlow;

    Shooter shooter(root, args[2]);
    for (TCwiczenie &cwiczenie : cwiczenia) {
        const QString nn = QStringLiteral("%1").arg(cwiczenie.numer, 2, 10, QLatin1Char('0'));
        const bool chosen = args.size() <= 4 || args.mid(4).contains(nn);
        if (cwiczenie.numer == 0 || !chosen
            || !QFileInfo::exists(root + QStringLiteral("/EXERCISES/mi/") + nn + QStringLiteral(".qml")))
            continue;
        cwiczenie.postepTN = subLevel;
        UstawPoziom(cwiczenie, kPoziomNauki);
        shooter.shoot(cwiczenie, listy);
    }
    if (args.mid(4).contains(QStringLiteral("DEMO")))
        shooter.shootDemo();
    return 0;
}
