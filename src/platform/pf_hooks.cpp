// Test hooks: failing steps, the described machine, and the reset.
#include <map>

#include "pf_state.h"

namespace {
struct Failure {
    int times;
    int32_t code;
};
std::map<PfStep, Failure> gFail;
const int32_t kComFail = static_cast<int32_t>(0x80004005);   // E_FAIL
const char* const kWglExtensions = "WGL_ARB_extensions_string WGL_ARB_create_context WGL_EXT_swap_control";
}  // namespace

namespace pf {
bool failing(PfStep step, int32_t* code) {
    auto it = gFail.find(step);
    if (it == gFail.end()) return false;
    if (code) *code = it->second.code;
    if (it->second.times > 0 && --it->second.times == 0) gFail.erase(it);
    return true;
}

std::string& wglExtensions() {
    static std::string s = kWglExtensions;
    return s;
}

int& swapInterval() {
    static int v = 1;
    return v;
}
}  // namespace pf

void PfFailStepWith(PfStep step, int32_t code, int times) {
    if (times == 0)
        gFail.erase(step);
    else
        gFail[step] = Failure{times, code};
}

void PfFailStep(PfStep step, int times) { PfFailStepWith(step, kComFail, times); }

void PfFailClear() { gFail.clear(); }

void PfSetScreen(int width, int height, int dpi, int widthMm, int heightMm) {
    if (width > 0 && height > 0 && dpi > 0) pf::screen() = pf::Screen{width, height, dpi, widthMm, heightMm};
}

void PfSetDisplayDevices(const std::vector<DISPLAY_DEVICEA>& devices) { pf::displayDevices() = devices; }

void PfSetWglExtensions(const char* extensions) { pf::wglExtensions() = extensions ? extensions : kWglExtensions; }

void PfReset() {
    gFail.clear();
    pf::resetContexts();
    pf::resetWindows();
    pf::resetGdi();
    pf::resetCom();
    pf::wglExtensions() = kWglExtensions;
    pf::swapInterval() = 1;
}

int PfLiveContexts() { return static_cast<int>(pf::contexts.size()); }
int PfLiveWindows() { return static_cast<int>(pf::windows.size()); }
