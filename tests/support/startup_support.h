// Helpers of the start-up tests: a support folder with chosen files missing, and a
// recorder of the start and stop steps.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/startup/module_internal.h"
#include "norx_core.h"

namespace starttest {

// The message and alert files the start-up loads.
inline const std::vector<std::string>& moduleFiles() {
    static const std::vector<std::string> files = {
        "Disp.ALERT", "Disp.MSG", "Hpgl.ALERT", "Hpgl.MSG", "Eps.ALERT", "Eps.MSG", "Pcl.ALERT", "Pcl.MSG",
        "Emf.ALERT",  "Emf.MSG",  "Img.ALERT",  "Img.MSG",  "Gl.ALERT",  "Gl.MSG",  "Glw.ALERT", "Glw.MSG"};
    return files;
}

// Drops a loaded file whatever its load count (ids are never reused, so releasing an id
// too often is harmless), so that the next load looks for the file again.
inline void forget(const std::string& name) {
    const bool alert = name.size() > 6 && name.compare(name.size() - 6, 6, ".ALERT") == 0;
    int32_t id = 0;
    if ((alert ? LuErrLoadFile(name.c_str(), &id) : LuMsgLoadFile(name.c_str(), &id)) != 0) return;
    for (int i = 0; i < 1000; ++i) alert ? LuErrDisplay(id) : LuMsgFree(id);
}

inline void forgetAll() {
    for (const std::string& f : moduleFiles()) forget(f);
}

// A copy of the support folder without some files, in force for the object's life.
class SuppWithout {
public:
    explicit SuppWithout(const std::set<std::string>& missing) {
        namespace fs = std::filesystem;
        forgetAll();
        dir_ = fs::path(::testing::TempDir()) / ("supp_" + std::to_string(getpid()) + "_" + std::to_string(++count_));
        fs::create_directories(dir_);
        LuPathSetSupp(nullptr);
        const std::string from = LuPathSupp();
        for (const auto& e : fs::directory_iterator(from))
            if (e.is_regular_file() && !missing.count(e.path().filename().string()))
                fs::copy_file(e.path(), dir_ / e.path().filename(), fs::copy_options::overwrite_existing);
        LuPathSetSupp(dir_.c_str());
    }
    ~SuppWithout() {
        LuPathSetSupp(nullptr);
        forgetAll();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    SuppWithout(const SuppWithout&) = delete;
    SuppWithout& operator=(const SuppWithout&) = delete;

private:
    std::filesystem::path dir_;
    static inline int count_ = 0;
};

// Records the steps of start and stop; the step named `fail` fails without running.
class StepRecorder {
public:
    explicit StepRecorder(std::string fail = "") {
        fail_ = std::move(fail);
        steps_.clear();
        gDspStepHook = &StepRecorder::hook;
    }
    ~StepRecorder() { gDspStepHook = nullptr; }
    StepRecorder(const StepRecorder&) = delete;
    StepRecorder& operator=(const StepRecorder&) = delete;
    const std::vector<std::string>& steps() const { return steps_; }

private:
    static i32 hook(const char* step) {
        steps_.push_back(step);
        return fail_ == step ? 1 : 0;
    }
    static inline std::vector<std::string> steps_;
    static inline std::string fail_;
};

// The steps of a start-up without a host window, in order.
inline const std::vector<std::string>& windowlessStartSteps() {
    static const std::vector<std::string> steps = {
        "Disp.ALERT",    "Disp.MSG",         "LuHpglInit",       "LuEpsInit",          "LuPclInit",
        "LuEmfInit",     "LuImgInit",        "LuGlInit",         "diModInit",          "LuDispGlobal",
        "diSetAppDefaults", "LuDispCfgInit", "diColorInit",      "diLoadPmark",        "diSetDspDev",
        "diLoadLstyle",  "diEchoInitList",   "diStartUp",        "diGLProbeContextCreate", "diGLDevStateInit",
        "diDispCardGLLevelInit", "diVBOInit", "diShdrNoise3DCreate", "diGLProbeContextDelete", "diEchoSetAttrib",
        "SetErrorHandler"};
    return steps;
}

inline const std::vector<std::string>& exitSteps() {
    static const std::vector<std::string> steps = {
        "diShutDown",        "diVBOClearAll",  "diGLStringsFree",     "diFreePmark",     "drTriStrip3BufFree",
        "diVBOSetReleaseAll",
        "glFontClear",       "glDrawFree",     "diRTEchoDel",         "diImageBufferDel", "diDShadowBufferDel", "diOSRCachesDel", "diShdrDelAllShaders",
        "diShdrNoise3DDel",  "diTxtrCtxDelAll", "diColorPickBufferDel", "diFreePmark", "diImageFileListClear", "drTriStrip3BufsFree",
        "diModExit",         "LuImgExit",      "LuEmfExit",           "LuPclExit",       "LuEpsExit",
        "LuHpglExit"};
    return steps;
}

// The steps of `all` up to and including `last`.
inline std::vector<std::string> upTo(const std::vector<std::string>& all, const std::string& last) {
    std::vector<std::string> out;
    for (const std::string& s : all) {
        out.push_back(s);
        if (s == last) break;
    }
    return out;
}

}  // namespace starttest
