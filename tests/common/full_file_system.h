#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// A folder on a file system that a test can fill up: a 64 KiB tmpfs mounted
// there where the test may mount one (as root, in CI too), otherwise a plain
// temporary folder where a file-size limit (RLIMIT_FSIZE, with SIGXFSZ
// ignored) stands in for the full disk. Either way, a write past the room
// left fails part-way, as on a full disk. The tmpfs is always unmounted and
// the limit always lifted when the object goes.
class FullFileSystem
{
public:
    FullFileSystem()
    {
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            "size=64k,mode=0755")
                    == 0;
        static bool told = false;
        if (!m_mounted && !told)
            std::cerr << "[ note ] no tmpfs could be mounted here: a file-size limit stands in for the full disk\n";
        told = true;
    }
    ~FullFileSystem()
    {
        release();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem &) = delete;
    FullFileSystem &operator=(const FullFileSystem &) = delete;

    QString path() const { return m_dir.path(); }
    bool mounted() const { return m_mounted; }

    // Leaves `room` bytes (a multiple of 4096) for new data: the tmpfs is
    // filled with a filler file; without it, no file may grow past `room`.
    // Child processes started meanwhile inherit the limit.
    void fill(qint64 room)
    {
        if (m_mounted) {
            QFile filler(fillerPath());
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
            ASSERT_TRUE(filler.resize(filler.size() - room));
            return;
        }
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &m_oldLimit), 0);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_oldLimit;
        limit.rlim_cur = rlim_t(room);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        m_limited = true;
    }

    // Gives the room back.
    void release()
    {
        if (m_mounted)
            QFile::remove(fillerPath());
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
            std::signal(SIGXFSZ, m_oldHandler);
            m_limited = false;
        }
    }

private:
    QString fillerPath() const { return m_dir.filePath(QStringLiteral("filler")); }

    QTemporaryDir m_dir;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_oldLimit{};
    void (*m_oldHandler)(int) = SIG_DFL;
};
