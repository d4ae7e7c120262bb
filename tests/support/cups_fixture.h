// A private CUPS daemon for the printer tests: started on first use in a temporary folder
// (its own configuration, spool and logs, listening on a socket there), stopped by its pid
// when the test program ends. CUPS_SERVER and HOME point at it.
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

private:
    bool start();
    int pid_ = -1;
    std::string dir_, why_;
};

// The one daemon of the test program.
PrivateCups& privateCups();

}  // namespace disptest
