// Names that are no regular files, for the readers that must refuse them at once, and a
// deadline for a call that would hang on them.
//
//   disptest::SpecialFiles special;                  // a FIFO nobody writes to, and /dev/zero
//   for (const std::string& f : special.paths()) {
//       i32 r = 0;
//       EXPECT_TRUE(disptest::returnsWithin([&] { r = readIt(f.c_str()); })) << f;
//       EXPECT_EQ(r, 1) << f;
//   }
//   special.link("zero.glsl", disptest::kDevZero);   // a name of the reader's own for one
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace disptest {

inline const std::string kDevZero = "/dev/zero";

// A folder of its own holding a FIFO without a writer (opening it to read blocks, reading
// it waits for ever); removed with what was made in it.
class SpecialFiles {
public:
    SpecialFiles() {
        const char* base = std::getenv("DISP_TEST_TMP");
        std::string b = base && *base ? base : "/tmp";
        ::mkdir(b.c_str(), 0755);
        dir_ = b + "/special-XXXXXX";
        if (!::mkdtemp(dir_.data())) dir_.clear();
        fifo_ = dir_ + "/fifo";
        if (dir_.empty() || ::mkfifo(fifo_.c_str(), 0644) != 0) fifo_.clear();
    }
    ~SpecialFiles() {
        for (const std::string& f : made_) ::unlink(f.c_str());
        if (!fifo_.empty()) ::unlink(fifo_.c_str());
        if (!dir_.empty()) ::rmdir(dir_.c_str());
    }
    SpecialFiles(const SpecialFiles&) = delete;
    SpecialFiles& operator=(const SpecialFiles&) = delete;

    bool ok() const { return !fifo_.empty(); }
    const std::string& dir() const { return dir_; }
    const std::string& fifo() const { return fifo_; }
    // The FIFO and /dev/zero.
    std::vector<std::string> paths() const { return {fifo_, kDevZero}; }
    // Another FIFO under a name of the caller's (in the folder); its path.
    std::string fifoNamed(const std::string& name) {
        const std::string p = dir_ + "/" + name;
        if (::mkfifo(p.c_str(), 0644) == 0) made_.push_back(p);
        return p;
    }
    // A symbolic link under a name of the caller's pointing at target; its path.
    std::string link(const std::string& name, const std::string& target) {
        const std::string p = dir_ + "/" + name;
        if (::symlink(target.c_str(), p.c_str()) == 0) made_.push_back(p);
        return p;
    }

private:
    std::string dir_, fifo_;
    std::vector<std::string> made_;
};

// Runs fn on a thread of its own and waits for it up to the deadline; true when it returned.
// A call still running then hangs for good and may still write into its caller's frame, so
// the program ends there with the failure on standard error.
inline bool returnsWithin(const std::function<void()>& fn, std::chrono::seconds deadline = std::chrono::seconds(120)) {
    struct Done {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
    };
    auto state = std::make_shared<Done>();
    std::thread t([state, &fn] {
        fn();
        std::lock_guard<std::mutex> lock(state->m);
        state->done = true;
        state->cv.notify_all();
    });
    std::unique_lock<std::mutex> lock(state->m);
    if (!state->cv.wait_for(lock, deadline, [&] { return state->done; })) {
        std::fprintf(stderr, "FAILED: a call did not return within %lld s; the program ends here\n",
                     static_cast<long long>(deadline.count()));
        std::fflush(stderr);
        std::_Exit(1);
    }
    lock.unlock();
    t.join();
    return true;
}

}  // namespace disptest
