#include "private_display.h"

#include <QByteArray>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

PrivateDisplay::PrivateDisplay()
{
    int pipeEnds[2];
    // Closed on exec, so that the programs started later do not hold it.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    m_server = fork();
    if (m_server == 0) {
        fcntl(pipeEnds[1], F_SETFD, 0);
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    m_numberPipe = pipeEnds[0];
    // The server writes its display number and then a line end, once it
    // accepts clients (on a busy machine its keymap compiler alone may take
    // seconds); the pipe stays open, as a closed one would end the server.
    QByteArray number;
    pollfd ready{m_numberPipe, POLLIN, 0};
    while (m_server > 0 && !number.endsWith('\n') && poll(&ready, 1, 60000) == 1) {
        char c;
        if (read(m_numberPipe, &c, 1) != 1)
            break;
        number.append(c);
    }
    if (number.endsWith('\n'))
        m_name = u':' + QString::fromLatin1(number.trimmed());
}

PrivateDisplay::~PrivateDisplay()
{
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
    if (m_numberPipe >= 0)
        close(m_numberPipe);
}
