#pragma once

#include "platform/movie_host.h"
#include "sound_device_messages.h"

#include <QImage>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QStringList>
#include <QtTest/QTest>

#include <gtest/gtest.h>

// Plays one of the sample installation's movies in the program's movie host.
// Every message Qt or QML prints as a warning or worse while a test runs is
// collected, and a test that caused one fails: a movie must run silently.
// Only Qt Multimedia's notes that the machine has no sound device are let
// pass: test machines have none, and the movies stay silent there.
class InstalledMovie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        warnings().clear();
        m_previousHandler = qInstallMessageHandler(&InstalledMovie::collect);
        host.setAllowedFolder(QStringLiteral(KORDELA_INSTALL_ROOT));
    }

    void TearDown() override
    {
        host.LoadMovie(0, QString());
        qInstallMessageHandler(m_previousHandler);
        EXPECT_TRUE(warnings().isEmpty()) << qPrintable(warnings().join(u'\n'));
    }

    // `movie`: the .swf path inside the installation, e.g. "EXERCISES/pause.swf".
    bool load(const QString &movie, QSize size, const QString &wmode = QStringLiteral("Transparent"))
    {
        host.setWMode(wmode);
        host.resize(size);
        host.show();
        host.LoadMovie(0, QStringLiteral(KORDELA_INSTALL_ROOT "/") + movie);
        return !host.moviePath().isEmpty();
    }

    QQuickItem *root() const { return host.quickWidget()->rootObject(); }

    QVariant property(const char *name) const { return QQmlProperty::read(root(), QString::fromUtf8(name)); }

    QQuickItem *item(const char *objectName) const
    {
        return root()->findChild<QQuickItem *>(QString::fromUtf8(objectName));
    }

    QImage frame() const { return host.quickWidget()->grabFramebuffer(); }

    static bool waitFor(const std::function<bool()> &condition, int milliseconds = 3000)
    {
        return QTest::qWaitFor(condition, milliseconds);
    }

    MovieHost host;

private:
    static QStringList &warnings()
    {
        static QStringList list;
        return list;
    }

    static void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && !tellsOfNoSoundDevice(message))
            warnings() << message;
    }

    QtMessageHandler m_previousHandler = nullptr;
};
