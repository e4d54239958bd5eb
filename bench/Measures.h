/*
 * Small helpers for the benchmarks: timing a piece of work, picking a percentile and reading a
 * process's memory from Linux's /proc.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

template <class Work>
double millisecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Takes a copy, so the caller's samples keep their order. They must not be empty. Of 600 samples,
// percent 99 picks index 599 * 99 / 100 = 593.
inline double percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

inline double residentMegabytes(pid_t process = getpid()) {
    double pages = 0;
    double resident = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> pages >> resident;
    return resident * getpagesize() / (1024 * 1024);
}

} // namespace bench
