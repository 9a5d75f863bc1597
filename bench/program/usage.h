#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace zelvaro::bench {

using Clock = std::chrono::steady_clock;

// What a process has spent up to one moment: CPU of all its threads, and the
// CPU of the X server that draws for it (when its pid is known).
struct Usage {
    Clock::time_point At;
    double CpuSeconds = 0;
    double ServerCpuSeconds = 0;
};

inline double OwnCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// utime + stime of another process, in clock ticks (10 ms) from /proc; 0 if it is gone.
inline double ProcessCpuSeconds(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (pid <= 0 || !std::getline(file, line))
        return 0;
    // The command name may hold blanks; the fields after it are plain.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skip;
    for (int field = 3; field < 14; ++field)
        fields >> skip;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

inline Usage Sample(pid_t server)
{
    return {Clock::now(), OwnCpuSeconds(), ProcessCpuSeconds(server)};
}

// A line of /proc/self/status in kB: VmHWM is the peak resident size, VmRSS the present one.
inline long StatusKb(const std::string& key)
{
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::stol(line.substr(key.size() + 1));
    }
    return 0;
}

inline double SecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

} // namespace zelvaro::bench
