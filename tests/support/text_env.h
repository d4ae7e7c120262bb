// Shared set-up (header only) of the configuration, inquiry, tessellation and text tests: a plain view
// and a device that records what reaches its slots.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "disp/QmDispVars.h"
#include "disp/config.h"
#include "disp/globals.h"
#include "disp/output.h"
#include "norx_core.h"

namespace texttest {

// A parallel view looking down z with the given pixels per unit and the device centre at
// (cx, cy), for the life of the object; everything it changes is put back afterwards.
class ViewScope {
public:
    explicit ViewScope(float scale = 1.0f, float cx = 0.0f, float cy = 0.0f);
    ~ViewScope();
    ViewScope(const ViewScope&) = delete;
    ViewScope& operator=(const ViewScope&) = delete;
    DviewRec& view() { return *QmDispPubVars::get()->curVu; }

private:
    DviewRec view_;
    DspMatVars mat_;
    float textScale_;
    double drawScale_;
    float printStep_;
    i32 printActive_, quality_;
};

// One call that reached a recording slot.
struct Call {
    std::string slot;
    i32 kind = 0;                 // devObjPolyline2's coordinate kind
    i32 contours = 0;
    std::vector<float> pts;       // pairs
    std::vector<float> box;       // lo, hi of devObjPolyline2
    i32 count() const { return static_cast<i32>(pts.size() / 2); }
};

// Replaces the polyline and polygon slots (2D and object space) and the matrix slots of the
// device table with recorders for the life of the object.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    static std::vector<Call>& calls();
    // The drawing calls only (no matrix calls).
    static std::vector<Call> drawn();
    static i32& answer();   // what the recording slots return (0 at start)

private:
    DspDevTable saved_;
};

// Writes a configuration file and makes it the one in force for the life of the object.
class ConfigFile {
public:
    explicit ConfigFile(const std::string& text);
    ~ConfigFile();
    ConfigFile(const ConfigFile&) = delete;
    ConfigFile& operator=(const ConfigFile&) = delete;

private:
    std::string path_, oldEnv_;
    bool hadEnv_;
};

// A temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string write(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

// ---- definitions ----

inline ViewScope::ViewScope(float scale, float cx, float cy) {
    QmDispPubVars* pv = QmDispPubVars::get();
    view_ = *pv->curVu;
    mat_ = pv->mat;
    textScale_ = pv->textScale;
    drawScale_ = QmDispPriVars::get()->symbolScale;
    printStep_ = pv->grow.printArcStep;
    printActive_ = LgPrintActive;
    quality_ = LgWireImgQuality;
    DviewRec& v = *pv->curVu;
    v.orient = LgIdentMat;
    v.perspective = 0;
    v.sx = v.sy = scale;
    v.cx = cx;
    v.cy = cy;
    pv->mat = DspMatVars{};
    pv->textScale = 1.0f;
    QmDispPriVars::get()->symbolScale = 1.0;
    LgPrintActive = 0;
    LgWireImgQuality = 10;
}

inline ViewScope::~ViewScope() {
    QmDispPubVars* pv = QmDispPubVars::get();
    *pv->curVu = view_;
    pv->mat = mat_;
    pv->textScale = textScale_;
    QmDispPriVars::get()->symbolScale = drawScale_;
    pv->grow.printArcStep = printStep_;
    LgPrintActive = printActive_;
    LgWireImgQuality = quality_;
}

namespace rec {

inline i32 record(Call c) {
    Recorder::calls().push_back(std::move(c));
    return Recorder::answer();
}

inline std::vector<float> pairs(i32 n, const float* p) { return std::vector<float>(p, p + 2 * (n > 0 ? n : 0)); }

inline i32 polyline2(i32 n, const float* p) { return record(Call{"devPolyline2", 0, 0, pairs(n, p), {}}); }
inline i32 polygon2(i32 contours, const i32*, i32 total, const float* p) {
    return record(Call{"devPolygon2", 0, contours, pairs(total, p), {}});
}
inline i32 objPolyline2(i32 kind, i32 n, const void* p, const float* lo, const float* hi) {
    return record(Call{"devObjPolyline2", kind, 0, pairs(n, static_cast<const float*>(p)), {lo[0], lo[1], hi[0], hi[1]}});
}
inline i32 objPolygon2(i32 contours, const i32*, i32 total, const float* p) {
    return record(Call{"devObjPolygon2", 0, contours, pairs(total, p), {}});
}
inline i32 pushMatrix() { return record(Call{"devPushMatrix", 0, 0, {}, {}}); }
inline i32 popMatrix() { return record(Call{"devPopMatrix", 0, 0, {}, {}}); }
inline i32 loadMatrix() { return 0; }

}  // namespace rec

inline std::vector<Call>& Recorder::calls() {
    static std::vector<Call> c;
    return c;
}

inline std::vector<Call> Recorder::drawn() {
    std::vector<Call> out;
    for (const Call& c : calls())
        if (c.slot.find("Matrix") == std::string::npos) out.push_back(c);
    return out;
}

inline i32& Recorder::answer() {
    static i32 a = 0;
    return a;
}

inline Recorder::Recorder() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    saved_ = t;
    calls().clear();
    answer() = 0;
    t.devPolyline2 = rec::polyline2;
    t.devPolygon2 = rec::polygon2;
    t.devObjPolyline2 = rec::objPolyline2;
    t.devObjPolygon2 = rec::objPolygon2;
    t.devPushMatrix = rec::pushMatrix;
    t.devPopMatrix = rec::popMatrix;
    t.devLoadMatrix = rec::loadMatrix;
}

inline Recorder::~Recorder() {
    QmDispPubVars::get()->dev.dev = saved_;
    calls().clear();
}

inline ConfigFile::ConfigFile(const std::string& text) {
    const char* e = std::getenv("DISP_CONFIG");
    hadEnv_ = e != nullptr;
    if (e) oldEnv_ = e;
    char tmpl[] = "/tmp/disp-text-cfg-XXXXXX";
    int fd = mkstemp(tmpl);
    if (fd >= 0) close(fd);
    path_ = tmpl;
    std::ofstream(path_) << text;
    setenv("DISP_CONFIG", path_.c_str(), 1);
    LuConfigReload();
}

inline ConfigFile::~ConfigFile() {
    if (hadEnv_)
        setenv("DISP_CONFIG", oldEnv_.c_str(), 1);
    else
        unsetenv("DISP_CONFIG");
    LuConfigReload();
    std::remove(path_.c_str());
}

inline TempDir::TempDir() {
    char tmpl[] = "/tmp/disp-text-dir-XXXXXX";
    path_ = mkdtemp(tmpl) ? tmpl : "/tmp";
}

inline TempDir::~TempDir() {
    std::error_code ec;
    if (path_ != "/tmp") std::filesystem::remove_all(path_, ec);
}

inline std::string TempDir::write(const std::string& name, const std::string& text) const {
    std::string p = path_ + "/" + name;
    std::ofstream(p) << text;
    return p;
}

}  // namespace texttest
