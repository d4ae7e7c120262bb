// What the plot file tests share: a plot record for a 160 x 120 mm page, a scratch folder,
// the real readers (ghostscript, hp2xx) run as child processes, and the German locale built
// into the build tree.
//
//   PlotTest: SetUp gives a fresh display state and record();
//   std::string eps = path("a.eps");
//   ASSERT_EQ(d_eps_open(eps.c_str(), &record()), 0);
//   ... diSetDspDev(3); dev().devLine2(a, b); ...
//   ASSERT_EQ(d_eps_close(), 0);
//   expectGsClean(eps);
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <dirent.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "disp/QmDispVars.h"
#include "disp/colors.h"
#include "disp/devices.h"
#include "disp/plot.h"
#include "output/plot_writer.h"
#include "reset_globals.h"
#include "scratch_files.h"

extern char** environ;

namespace plottest {

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::string scratchDir() {
    static const std::string dir = [] {
        const char* base = std::getenv("DISP_TEST_TMP");
        std::string d = std::string(base && *base ? base : "/tmp") + "/plot-" + std::to_string(getpid());
        mkdir((base && *base ? base : "/tmp"), 0755);
        mkdir(d.c_str(), 0755);
        return d;
    }();
    return dir;
}
inline std::string path(const std::string& name) { return scratchDir() + "/" + name; }

// Writes bytes as the whole file; false when it cannot be written.
inline bool spit(const std::string& file, const std::string& bytes) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// The first bytes of text, as many as expected has.
inline std::string head(const std::string& text, const std::string& expected) { return text.substr(0, expected.size()); }

struct RunResult {
    int status = -1;     // exit code, -1 when the program could not run
    std::string output;  // standard output and error
};

// Runs argv[0] from the PATH with the arguments as given (no shell), input from /dev/null.
inline RunResult run(const std::vector<std::string>& argv) {
    RunResult r;
    const std::string out = path("run-output.txt");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ) == 0) {
        int st = 0;
        waitpid(pid, &st, 0);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        r.output = slurp(out);
    }
    posix_spawn_file_actions_destroy(&fa);
    return r;
}

inline RunResult gs(const std::string& eps, const std::string& device, const std::string& outFile,
                    const std::string& res = "72") {
    return run({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop", "-r" + res, "-sDEVICE=" + device,
                "-sOutputFile=" + outFile, eps});
}

// ghostscript renders the file with no error on its output.
inline void expectGsClean(const std::string& eps) {
    const RunResult r = gs(eps, "png16m", eps + ".png");
    EXPECT_EQ(r.status, 0) << eps << ":\n" << r.output;
    EXPECT_EQ(r.output.find("Error"), std::string::npos) << eps << ":\n" << r.output;
}

// The text ghostscript finds on the page.
inline std::string gsText(const std::string& eps) {
    const std::string txt = eps + ".txt";
    const RunResult r = gs(eps, "txtwrite", txt);
    EXPECT_EQ(r.status, 0) << r.output;
    return slurp(txt);
}

// hp2xx renders the file with none of the messages of a malformed stream.
inline void expectHp2xxClean(const std::string& file) {
    const std::string log = file + ".log";
    const RunResult r = run({"hp2xx", "-m", "png", "-f", file + ".png", "-l", log, file});
    const std::string all = r.output + slurp(log);
    EXPECT_EQ(r.status, 0) << file << ":\n" << all;
    for (const char* bad : {"Error in command", "Illegal line type", "invalid linetype", "rror"})
        EXPECT_EQ(all.find(bad), std::string::npos) << file << " (" << bad << "):\n" << all;
}

// A file on a full disk for the life of the object: /dev/full where the machine has it,
// else a scratch file that the process may not grow (writes fail as on a full disk).
class FullDisk {
public:
    FullDisk() {
        struct stat st;
        if (stat("/dev/full", &st) == 0 && S_ISCHR(st.st_mode)) {
            path_ = "/dev/full";
            return;
        }
        path_ = plottest::path("full-disk.out");
        std::remove(path_.c_str());
        limit_.emplace(0);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    const char* file() const { return path_.c_str(); }

private:
    std::string path_;
    std::optional<imgtest::FileSizeLimit> limit_;
};

// The German locale built by localedef into the build tree; empty when it cannot be had.
inline std::string germanLocaleDir() {
    const char* d = std::getenv("DISP_TEST_LOCPATH");
    if (!d || !*d) return "";
    const std::string dir = d;
    std::ifstream probe(dir + "/de_DE.UTF-8/LC_NUMERIC");
    return probe ? dir : "";
}

// The process locale for the life of the object: German (commas in "%f"), or C.
class LocaleScope {
public:
    explicit LocaleScope(bool german) {
        if (!german) {
            ok_ = std::setlocale(LC_ALL, "C") != nullptr;
            return;
        }
        const std::string dir = germanLocaleDir();
        if (dir.empty()) return;
        setenv("LOCPATH", dir.c_str(), 1);
        ok_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~LocaleScope() {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

// Identity pen maps, 1 mm a width index, one dashed style per index, 160 x 120 mm paper.
inline DplotParam plotRecord() {
    DplotParam p{};
    p.paperWidthMm = 160;
    p.paperHeightMm = 120;
    p.plotScale = 1;
    p.widthScale = 1;
    for (int i = 0; i < 7; ++i) p.widthTable[i] = 0.25 * (i + 1);
    p.dashFactor = 1;
    for (int i = 0; i < 32; ++i) p.penMap[i] = p.altPenMap[i] = i;
    for (int i = 0; i < 32; ++i) p.velocityMap[i] = 10;
    p.hpglKind = 2;
    p.hpglMmPerUnit = 0.025;
    return p;
}

inline DwireAt wire(u8 r, u8 g, u8 b, u8 style = 0, u8 width = 0) { return DwireAt{0, r, g, b, style, width}; }

using Draw = std::function<void(DspDevTable&)>;
using Change = std::function<void(DplotParam&)>;

// A table row of file contents: the record changed, the slots called, what they write.
struct BodyCase {
    const char* name;
    Change change;
    Draw draw;
    const char* body;
};
// A table row of input a reader must take.
struct HostileCase {
    const char* name;
    Change change;
    Draw draw;
};

// One of the two text plot files: its open, close and device code, the part of a file that
// the slots wrote, and the real reader's check.
struct PlotFormat {
    i32 (*open)(const char*, const DplotParam*);
    i32 (*close)();
    i32 device;
    const char* suffix;
    std::string (*body)(const std::string& text);
    void (*expectReadable)(const std::string& file);
};

// A view with its centre at (80, 60), one device unit a world unit, y down.
inline void unitView() {
    DviewRec* v = QmDispPubVars::get()->curVu;
    ASSERT_NE(v, nullptr);
    v->sx = v->sy = 1;
    v->cx = 80, v->cy = 60;
}

// A facet and a hierarchical polyline, both reaching far beyond the page.
inline void facetAndHierPline(DspDevTable& t) {
    Dfacet f{};
    const float v[3][3] = {{-10, -10, 0}, {10, -10, 0}, {0, 300, 0}};
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j) f.v[k][j] = v[k][j];
    t.devFacetSet3(1, &f);
    const DhierNode nodes[3] = {{5, 1, 0, 2}, {0, 0xFFFFFFFFu, 0, 1}, {0, 0xFFFFFFFFu, 1, 2}};
    const float verts[12] = {-10, 0, 0, 0, 400, 0, 0, 0, 10, 10, 0, 0};
    t.devHierPline3(1.0, 2, nullptr, nullptr, nodes, verts);
}

class PlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        disptest::resetGlobals();
        plotWriterFailAt(-1);
        rec_ = plotRecord();
        // The page: device units are millimetres.
        LgPlotArea[0] = 0, LgPlotArea[1] = 160, LgPlotArea[2] = 0, LgPlotArea[3] = 120;
    }
    void TearDown() override {
        plotWriterFailAt(-1);
        d_eps_close();
        d_hpgl_close();
        LgPlotParam = DplotParam{};
        for (float& v : LgPlotArea) v = 0;
    }
    DplotParam& record() { return rec_; }
    // Writes a file of the format with the record changed and the slots called.
    std::string write(const PlotFormat& fmt, const std::string& name, const Change& change, const Draw& draw) {
        DplotParam p = record();
        if (change) change(p);
        const std::string f = path(name + fmt.suffix);
        EXPECT_EQ(fmt.open(f.c_str(), &p), 0) << name;
        diSetDspDev(fmt.device);
        if (draw) draw(dev());
        EXPECT_EQ(fmt.close(), 0) << name;
        return f;
    }
    // Each row's bytes, written under C and under the German locale: the same bytes, which
    // the reader takes.
    void expectBodies(const PlotFormat& fmt, const BodyCase* rows, size_t n) {
        if (germanLocaleDir().empty()) GTEST_SKIP() << "no localedef: the German locale could not be built";
        for (size_t r = 0; r < n; ++r) {
            const BodyCase& c = rows[r];
            SCOPED_TRACE(c.name);
            std::string text[2], file;
            for (int g = 0; g < 2; ++g) {
                LocaleScope loc(g == 1);
                ASSERT_TRUE(loc.ok());
                file = write(fmt, "body" + std::to_string(g), c.change, c.draw);
                text[g] = slurp(file);
            }
            EXPECT_EQ(fmt.body(text[0]), c.body);
            EXPECT_EQ(text[0], text[1]) << "the bytes follow the locale";
            fmt.expectReadable(file);
        }
    }
    // Every row's file is read cleanly.
    void expectReadable(const PlotFormat& fmt, const HostileCase* rows, size_t n) {
        unitView();
        for (size_t r = 0; r < n; ++r) {
            SCOPED_TRACE(rows[r].name);
            fmt.expectReadable(write(fmt, "hostile" + std::to_string(r), rows[r].change, rows[r].draw));
        }
    }
    // A write that fails half-way answers 1 and leaves an older file as it was, with nothing
    // beside it; a FIFO (a printer port) is written in place and stays a FIFO.
    void expectWholeOrNothing(const PlotFormat& fmt) {
        const float a[2] = {10, 10}, b[2] = {150, 110};
        const std::string name = std::string("older") + fmt.suffix, f = path(name), older(5000, 'o');
        std::ofstream(f, std::ios::binary) << older;
        plotWriterFailAt(2000);
        DplotParam p = record();
        i32 r = fmt.open(f.c_str(), &p);
        diSetDspDev(fmt.device);
        for (int i = 0; i < 3000 && r == 0; ++i) r = dev().devLine2(a, b);
        if (r == 0) r = fmt.close();
        plotWriterFailAt(-1);
        EXPECT_EQ(r, 1);
        EXPECT_EQ(slurp(f), older) << "the older file stays";
        if (DIR* d = opendir(scratchDir().c_str())) {
            while (const dirent* e = readdir(d))
                EXPECT_NE(std::string(e->d_name).rfind("." + name, 0), 0u) << "left beside it: " << e->d_name;
            closedir(d);
        }
        const std::string port = path(std::string("port") + fmt.suffix);
        std::remove(port.c_str());
        imgtest::FifoReader fifo(port);
        ASSERT_TRUE(fifo.ok());
        ASSERT_EQ(fmt.open(port.c_str(), &p), 0);
        diSetDspDev(fmt.device);
        EXPECT_EQ(dev().devLine2(a, b), 0);
        EXPECT_EQ(fmt.close(), 0);
        EXPECT_GT(fifo.bytes().size(), 10u);
        EXPECT_TRUE(fifo.stillFifo());
        std::remove(port.c_str());
    }
    static DspDevTable& dev() { return QmDispPubVars::get()->dev.dev; }
    static float lineScale() { return QmDispPubVars::get()->plot.lineScale; }
    DplotParam rec_{};
};

}  // namespace plottest
