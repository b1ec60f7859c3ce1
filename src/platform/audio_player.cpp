#include "platform/audio_player.h"

#include "platform/media_environment.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

AudioPlayer::AudioPlayer(QObject *parent)
    : QObject(parent)
{
}

QMediaPlayer *AudioPlayer::player()
{
    // Made at the first sound, not at start-up: the media backend takes
    // tens of milliseconds to come up.
    if (!m_player) {
        // Qt picks its media backend when the first player is created.
        prepareMediaEnvironment();
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
        connect(m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString &reason) { Q_EMIT failed(reason); });
    }
    return m_player;
}

void AudioPlayer::open(const QString &file)
{
    m_file = file;
    player()->setSource(QUrl::fromLocalFile(file));
}

void AudioPlayer::play()
{
    player()->play();
}

void AudioPlayer::stop()
{
    if (m_player)
        m_player->stop();
}
