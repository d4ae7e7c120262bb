// Support-file search: whatever the name, a found path lies inside the support folder or its
// parent (never through a link or a ".." out of them), and no answer is cut or written past
// the buffer given.
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "norx_core.h"

namespace {

struct Tree {
    std::string data, supp, outside;
};

// scratch/data/supp with a file, a subfolder and links that lead out; scratch/outside beside.
const Tree& tree() {
    static const Tree t = [] {
        dispfuzz::quietLog();
        Tree r;
        const std::string base = dispfuzz::scratch();
        r.data = base + "/data";
        r.supp = r.data + "/supp";
        r.outside = base + "/outside";
        for (const std::string& d : {r.data, r.supp, r.supp + "/sub", r.data + "/shaders", r.outside})
            ::mkdir(d.c_str(), 0700);
        const uint8_t x[] = {'x'};
        dispfuzz::writeFile(r.supp + "/inside.txt", x, 1);
        dispfuzz::writeFile(r.supp + "/sub/inner.txt", x, 1);
        dispfuzz::writeFile(r.data + "/shaders/basic.vert", x, 1);
        dispfuzz::writeFile(r.outside + "/secret", x, 1);
        ::symlink("../../outside/secret", (r.supp + "/escape").c_str());
        ::symlink((r.outside).c_str(), (r.supp + "/away").c_str());
        ::symlink("inside.txt", (r.supp + "/alias").c_str());
        LuPathSetSupp(r.supp.c_str());
        char real[PATH_MAX];
        if (::realpath(r.data.c_str(), real)) r.data = real;
        return r;
    }();
    return t;
}

void checkInside(const char* found) {
    char real[PATH_MAX];
    FUZZ_CHECK(::realpath(found, real) != nullptr, found);
    const std::string p = real, inside = tree().data + "/";
    FUZZ_CHECK(p.compare(0, inside.size(), inside) == 0, found);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tree();
    const std::string name = dispfuzz::text(data, size, 600);
    for (size_t cap : {size_t(512), name.size() + 1, size_t(8)}) {
        std::unique_ptr<char[]> buf(new char[cap]);
        if (name.size() + 1 > cap) continue;
        std::memcpy(buf.get(), name.c_str(), name.size() + 1);
        if (LuPathFind(buf.get(), cap)) {
            FUZZ_CHECK(std::strlen(buf.get()) < cap, "cut");
            checkInside(buf.get());
        } else {
            FUZZ_CHECK(name == buf.get(), "a failed search changed the name");
        }
        std::memcpy(buf.get(), name.c_str(), name.size() + 1);
        if (LuPathFindIn(buf.get(), cap, "shaders", 1)) checkInside(buf.get());
        std::memcpy(buf.get(), name.c_str(), name.size() + 1);
        if (LuPathFindIn(buf.get(), cap, "sub", 1)) checkInside(buf.get());
    }
    std::unique_ptr<char[]> path(new char[64]);
    if (DmFileFind(name.c_str(), path.get(), 64)) checkInside(path.get());
    // Path helpers with a buffer as short as the input allows.
    const size_t cap = size % 40 + 1;
    std::unique_ptr<char[]> out(new char[cap]);
    if (LuPathReal(0, name.c_str(), out.get(), cap) == 0) FUZZ_CHECK(std::strlen(out.get()) < cap, "real");
    if (LuPathDir(name.c_str(), out.get(), cap) == 0) FUZZ_CHECK(std::strlen(out.get()) < cap, "dir");
    if (LuPathName(name.c_str(), out.get(), cap) == 0) FUZZ_CHECK(std::strlen(out.get()) < cap, "name");
    LuErrLogClear();
    return 0;
}
