#pragma once

#include <sys/types.h>

#include <fstream>
#include <string>

// A process's peak resident memory in MiB, read from its status in /proc;
// 0 when the process is gone.
inline double peakRssMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}
