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
#include "recorder.h"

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

// Puts the recording device into the polyline and polygon slots (2D and object space) and
// the push and pop slots of the device table for the life of the object, and keeps what
// those calls drew.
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

inline i32& Recorder::answer() { return rec::result(); }

inline Recorder::Recorder() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    saved_ = t;
    calls().clear();
    rec::reset();
    rec::install<0>(t, {"devPolyline2", "devPolygon2", "devObjPolyline2", "devObjPolygon2", "devPushMatrix",
                        "devPopMatrix"});
    t.devLoadMatrix = diNullDevLoadMatrix;
    rec::onCall() = [](const rec::Call& c) {
        Call t{c.slot, 0, 0, c.pts, c.box};
        if (c.slot == "devObjPolyline2") t.kind = c.a;
        if (c.slot == "devPolygon2" || c.slot == "devObjPolygon2") t.contours = c.a;
        calls().push_back(t);
    };
}

inline Recorder::~Recorder() {
    QmDispPubVars::get()->dev.dev = saved_;
    calls().clear();
    rec::reset();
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
