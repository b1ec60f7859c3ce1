/*
 * Tests AudioPlayer against a real sound file and against a file that is not sound. writeWave
 * builds a tiny valid WAV by hand, so the first test needs no resource and can follow the player's
 * QMediaPlayer child to the end of the media. The second test needs only the player's failed
 * signal. The player must create its media backend only on the first sound and must not load the
 * JACK library on the way.
 */
#include "platform/audio_player.h"

#include <QDataStream>
#include <QFile>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A tenth of a second of a quiet tone: 8 kHz, mono, 16-bit PCM.
void writeWave(const QString &path)
{
    // 800 samples at 8000 Hz is the tenth of a second; at two bytes each the data chunk is 1600
    // bytes.
    const quint32 samples = 800;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // RIFF size counts everything after this field: 4 ("WAVE") + 24 (fmt chunk) + 8 (data header)
    // = 36, plus 1600 data bytes = 1636.
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    // fmt chunk: 16 bytes long, format 1 (PCM), 1 channel, 8000 Hz, byte rate 8000 × 2 = 16000,
    // block align 2, 16 bits.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    // Eight samples high, eight low: a square wave of 8000 / 16 = 500 Hz at a small amplitude.
    for (quint32 i = 0; i < samples; ++i)
        out << qint16((i % 16 < 8) ? 2000 : -2000);
}

TEST(AudioPlayer, PlaysAShortSoundToItsEndWithOrWithoutASoundDevice)
{
    QTemporaryDir folder;
    const QString wave = folder.filePath(QStringLiteral("beep.wav"));
    writeWave(wave);

    AudioPlayer player;
    QSignalSpy failures(&player, &AudioPlayer::failed);
    // Stopping before anything is opened must also work while no QMediaPlayer child exists yet.
    EXPECT_EQ(player.findChild<QMediaPlayer *>(), nullptr) << "the media backend waits for the first sound";
    player.stop();

    player.open(wave);
    player.play();
    EXPECT_EQ(qgetenv("QT_MEDIA_BACKEND"), QByteArray("gstreamer"));
    const auto *media = player.findChild<QMediaPlayer *>();
    ASSERT_NE(media, nullptr);

    EXPECT_EQ(player.file(), wave);
    // EndOfMedia within ten seconds, with no failed signal, means the whole file was decoded and
    // played.
    EXPECT_TRUE(QTest::qWaitFor([&] { return media->mediaStatus() == QMediaPlayer::EndOfMedia; }, 10000))
        << "status " << media->mediaStatus();
    EXPECT_TRUE(failures.isEmpty());

    // The JACK library locks a database shared by every process; one copy
    // killed while holding it would hang every later start at its first sound.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("libjack")) << "looking for sound devices never loads JACK";
}

TEST(AudioPlayer, AFileThatCannotBePlayedIsReported)
{
    QTemporaryDir folder;
    const QString notSound = folder.filePath(QStringLiteral("broken.wav"));
    QFile file(notSound);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a sound at all");
    file.close();

    AudioPlayer player;
    QSignalSpy failures(&player, &AudioPlayer::failed);
    player.open(notSound);
    player.play();

    // A file that cannot be decoded must emit failed within ten seconds rather than stall
    // silently.
    EXPECT_TRUE(failures.wait(10000));
}

} // namespace
