// Scratch files for the image tests and the real readers that check them.
#pragma once
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace imgtest {

// A fresh folder under the temporary folder, removed with everything in it.
class ScratchDir {
public:
    ScratchDir() {
        char tmpl[] = "/tmp/disp-img-XXXXXX";
        const char* d = mkdtemp(tmpl);
        path_ = d ? d : "/tmp";
    }
    ~ScratchDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// What a command prints on standard output (the paths passed here are the tests' own).
inline std::string run(const std::string& cmd) {
    std::string out;
    const bool keepsErr = cmd.find("2>&1") != std::string::npos;
    FILE* p = popen((keepsErr ? cmd : cmd + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    std::array<char, 256> buf{};
    while (fgets(buf.data(), buf.size(), p)) out += buf.data();
    pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// ImageMagick's view of a file: "width height format".
inline std::string identify(const std::string& path) { return run("identify -format '%w %h %m' '" + path + "'"); }

// Pixels that differ between two files (ImageMagick's absolute-error count).
inline std::string differing(const std::string& a, const std::string& b) {
    return run("compare -metric AE '" + a + "' '" + b + "' null: 2>&1");
}

inline std::vector<unsigned char> bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), {});
}

// A w x h RGBA buffer, bottom row first, each pixel from f(x, y).
template <class F>
std::vector<unsigned char> rgba(int w, int h, F f) {
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4 + 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::array<unsigned char, 4> c = f(x, y);
            for (int k = 0; k < 4; ++k) px[(static_cast<size_t>(y) * w + x) * 4 + k] = c[k];
        }
    return px;
}

// Files of this process may not grow beyond limit bytes for the life of the object: writes
// beyond it fail as on a full disk (SIGXFSZ is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSig_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit l = old_;
        l.rlim_cur = limit;
        set_ = setrlimit(RLIMIT_FSIZE, &l) == 0;
    }
    ~FileSizeLimit() {
        if (set_) setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSig_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return set_; }

private:
    struct rlimit old_ {};
    void (*oldSig_)(int) = SIG_DFL;
    bool set_ = false;
};

// A FIFO at path with a reader that collects everything written into it until the writer
// closes it; bytes() waits for that.
class FifoReader {
public:
    explicit FifoReader(std::string path) : path_(std::move(path)) {
        made_ = mkfifo(path_.c_str(), 0600) == 0;
        if (made_) reader_ = std::thread([this] {
                const int fd = ::open(path_.c_str(), O_RDONLY);
                if (fd < 0) return;
                char buf[65536];
                for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) got_.insert(got_.end(), buf, buf + n);
                ::close(fd);
                done_ = true;
            });
    }
    ~FifoReader() { finish(); }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;
    bool ok() const { return made_; }
    const std::string& path() const { return path_; }
    // What was written, once the writer has closed the FIFO.
    const std::vector<unsigned char>& bytes() {
        finish();
        return got_;
    }
    // Whether the FIFO is still a FIFO (it was not replaced or removed).
    bool stillFifo() const {
        struct stat st {};
        return lstat(path_.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
    }

private:
    void finish() {
        if (!reader_.joinable()) return;
        // A writer that never came: open the FIFO until the reader has seen an end.
        while (!done_) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            usleep(1000);
        }
        reader_.join();
    }
    std::string path_;
    bool made_ = false;
    std::thread reader_;
    std::atomic<bool> done_{false};
    std::vector<unsigned char> got_;
};

// A file of the given text, written by the test.
inline void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}
inline std::string text(const std::string& path) {
    const std::vector<unsigned char> b = bytes(path);
    return std::string(b.begin(), b.end());
}

}  // namespace imgtest
