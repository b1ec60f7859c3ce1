#pragma once

#include <QString>

#include <sys/types.h>

// A private X server (Xvfb, 1280 × 1024 × 24) for one launch: nothing else
// draws on it, so every window and every painted pixel is the launched
// program's. Ended with SIGTERM when the object goes.
class PrivateDisplay
{
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    // ":N", or empty when the server did not start.
    QString name() const { return m_name; }

private:
    pid_t m_server = -1;
    int m_numberPipe = -1;
    QString m_name;
};
