#pragma once

#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

// Plays one sound file at a time (the assistant's spoken comments): set the
// file, open it, play it. A missing sound device is silent, never fatal.
class AudioPlayer : public QObject
{
    Q_OBJECT

public:
    explicit AudioPlayer(QObject *parent = nullptr);

    void open(const QString &file);
    void play();
    void stop();
    QString file() const { return m_file; }

Q_SIGNALS:
    // The file could not be opened or played.
    void failed(QString reason);

private:
    QMediaPlayer *player();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    QString m_file;
};
