/*
 * Builds a throwaway installation tree in a temporary directory: it copies the test movies into
 * EXERCISES and SOUNDS and creates an empty PROFILES folder. setFolders then points an application
 * state at this tree. Everything is removed when the object is destroyed.
 */
#pragma once

#include "session/app_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A temporary installation holding the stand-in movies of tests/play/data:
// EXERCISES/mi/01.qml, EXERCISES/blank.qml, pause.qml and showman.qml, and
// SOUNDS/music.qml and sound.qml.
class FixtureInstallation
{
public:
    FixtureInstallation()
    {
        // The folders must exist before copying, because QFile::copy does not create missing
        // directories.
        QDir(root()).mkpath(QStringLiteral("EXERCISES/mi"));
        QDir(root()).mkpath(QStringLiteral("SOUNDS"));
        QDir(root()).mkpath(QStringLiteral("PROFILES"));
        copy(QStringLiteral("01.qml"), QStringLiteral("EXERCISES/mi/01.qml"));
        for (const char16_t *movie : {u"blank.qml", u"pause.qml", u"showman.qml"})
            copy(QString::fromUtf16(movie), QStringLiteral("EXERCISES/") + QString::fromUtf16(movie));
        for (const char16_t *movie : {u"music.qml", u"sound.qml"})
            copy(QString::fromUtf16(movie), QStringLiteral("SOUNDS/") + QString::fromUtf16(movie));
    }

    // The trailing slash lets callers append relative paths directly, as setFolders and remove do.
    QString root() const { return m_dir.path() + u'/'; }

    // The state's folders in this installation.
    void setFolders(StanAplikacji &stan) const
    {
        stan.folderProgramu = root();
        stan.folderCwiczen = root() + QStringLiteral("EXERCISES/");
        stan.folderDzwiekow = root() + QStringLiteral("SOUNDS/");
        // LANG is pointed at but not created, so there are no language files unless a test adds
        // them.
        stan.folderJezykow = root() + QStringLiteral("LANG/");
        stan.folderProfili = root() + QStringLiteral("PROFILES/");
    }

    void remove(const QString &relative) const { QFile::remove(root() + relative); }

private:
    void copy(const QString &fixture, const QString &target) const
    {
        // QFile::copy also fails if the target already exists. The message names the target so a
        // failed copy can be traced.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORDELA_TEST_DATA "/") + fixture, root() + target)) << qPrintable(target);
    }

    QTemporaryDir m_dir;
};
