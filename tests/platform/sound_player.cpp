// Plays one sound to its end with the media environment the program sets,
// for the full-disk test: sound_player <file>. Exits 0 at the end of the
// sound, 1 when it cannot be played, 2 when it has not ended in 45 s.
#include "platform/media_environment.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

int main(int argc, char **argv)
{
    prepareMediaEnvironment();
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 1;
    QMediaPlayer player;
    QAudioOutput output;
    // Below full volume, as the program plays: only then does the volume
    // stage compute anything.
    output.setVolume(0.3f);
    player.setAudioOutput(&output);
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, [](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            QCoreApplication::exit(0);
        else if (status == QMediaPlayer::InvalidMedia)
            QCoreApplication::exit(1);
    });
    QTimer::singleShot(45000, [] { QCoreApplication::exit(2); });
    player.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    player.play();
    return application.exec();
}
