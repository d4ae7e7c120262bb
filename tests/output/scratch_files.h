// Scratch files for the image tests and the real readers that check them.
#pragma once
#include <unistd.h>

#include <array>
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

}  // namespace imgtest
