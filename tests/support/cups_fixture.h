// A private CUPS daemon for the printer tests: started on first use in a temporary folder of
// its own under /tmp (its configuration, spool, logs and the queues' device files, listening
// on a socket there), stopped by its pid when the test program ends. CUPS_SERVER and HOME
// point at it. The folder does not depend on where the build lives: the filters and backends
// run as user lp and must reach everything the daemon hands them.
//
//   disptest::PrivateCups& cups = disptest::privateCups();
//   if (!cups.ok()) GTEST_SKIP() << cups.why();
//   std::string job = cups.jobFile("plot1");   // what the queue's file: device received
#pragma once

#include <string>
#include <vector>

namespace disptest {

class PrivateCups {
public:
    // Queues made from tests/data/test_plotter.ppd on file: devices.
    static constexpr const char* kQueues[] = {"plot1", "plot2"};
    // Queues without a driver written into printers.conf before the start.
    static constexpr int kExtraQueues = 300;

    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    bool ok() const { return pid_ > 0; }
    const std::string& why() const { return why_; }
    const std::string& folder() const { return dir_; }
    // The file the queue's device writes.
    std::string jobFile(const char* queue) const;
    // Runs a CUPS tool (lpadmin, lpstat ...) against the daemon; its exit status.
    int run(const std::vector<std::string>& argv) const;
    // Makes queue the server's default (there is none at the start).
    bool setDefault(const char* queue);
    // The values of a job's attribute as the daemon answers Get-Job-Attributes (the history
    // keeps finished jobs), comma-separated; empty when it has none.
    std::string jobAttribute(int job, const char* name) const;
    // Waits for the job to end (completed, processing-stopped, canceled or aborted) within the deadline;
    // the job's last state as the daemon names it ("completed" ...), empty when it has none.
    std::string waitJob(int job, int seconds = 180) const;
    // The job's state, its reasons and the daemon's error log, for a failure message.
    std::string jobReport(int job) const;
    std::string errorLog() const;

private:
    bool start();
    int pid_ = -1;
    std::string dir_, why_;
};

// The one daemon of the test program.
PrivateCups& privateCups();

}  // namespace disptest
