#pragma once
#include "platform/Shell.h"

#include <QString>

#include <algorithm>
#include <thread>
#include <vector>

// A command to run and the file it writes; `ok` and `log` once it ran.
struct RunJob {
    QString command, output;
    QString log = {};
    bool ok = false;
};

// Runs every job's `command` through the program's shell, `width` at a time
// (other suites share the machine), filling its `ok` and `log`.
template <class Job>
void runCommands(std::vector<Job> &jobs, size_t width = 8)
{
    for (size_t from = 0; from < jobs.size(); from += width) {
        std::vector<std::thread> threads;
        for (size_t i = from; i < std::min(jobs.size(), from + width); ++i)
            threads.emplace_back([&job = jobs[i]] {
                Shell shell;
                job.ok = shell.Execute(job.command, 180000);
                job.log = shell.Result();
            });
        for (std::thread &t : threads)
            t.join();
    }
}
