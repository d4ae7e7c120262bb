// Window classes, windows, the screen and the display devices.
#include <cstring>
#include <map>
#include <string>

#include "pf_state.h"

namespace {
struct ClassRec {
    // className in here is null once the class is stored; name keeps the text, and GetClassInfoExA
    // points className at it.
    WNDCLASSEXA wc;
    std::string name;
    ATOM atom;
};
// Keyed by class name. Map nodes do not move when others are added, so the text GetClassInfoExA
// hands out stays valid until the class is unregistered or resetWindows clears the map.
std::map<std::string, ClassRec> gClasses;
// resetWindows does not set this back, so a class registered again after a reset gets a new atom.
ATOM gNextAtom = 0xC000;
PfInstance* const kModule = reinterpret_cast<PfInstance*>(uintptr_t{0x10000});
PfCursor* const kArrow = reinterpret_cast<PfCursor*>(uintptr_t{0x20000});

const char* const kHostClass = "PfHostWindow";

LRESULT hostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcA(hwnd, msg, wp, lp); }

std::vector<DISPLAY_DEVICEA> defaultDevices() {
    DISPLAY_DEVICEA d{};
    d.size = sizeof d;
    std::strcpy(d.deviceName, "\\\\.\\DISPLAY1");
    std::strcpy(d.deviceString, "Off-screen display");
    d.stateFlags = DISPLAY_DEVICE_ATTACHED_TO_DESKTOP | DISPLAY_DEVICE_PRIMARY_DEVICE;
    std::strcpy(d.deviceId, "PF\\OFFSCREEN");
    return {d};
}
}  // namespace

namespace pf {
// Owns the windows: CreateWindowExA adds, DestroyWindow removes and deletes, and membership is
// what makes a handle valid.
std::set<HWND> windows;

// Looks the pointer up by value without reading through it, so a handle whose window is already
// deleted can be asked about.
bool liveWindow(HWND w) { return w && windows.count(w); }

Screen& screen() {
    static Screen s;
    return s;
}

std::vector<DISPLAY_DEVICEA>& displayDevices() {
    static std::vector<DISPLAY_DEVICEA> d = defaultDevices();
    return d;
}

// DestroyWindow erases from the set, so the loop takes begin() afresh each time instead of holding
// an iterator. The screen and the device list are assigned in place, which keeps references to
// them valid.
void resetWindows() {
    while (!windows.empty()) DestroyWindow(*windows.begin());
    gClasses.clear();
    screen() = Screen{};
    displayDevices() = defaultDevices();
}
}  // namespace pf

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
    if (!wc || wc->size != sizeof(WNDCLASSEXA) || !wc->className || !*wc->className || !wc->wndProc) return 0;
    if (pf::failing(PfStep::RegisterClass) || gClasses.count(wc->className)) return 0;
    ClassRec r{*wc, wc->className, gNextAtom++};
    r.wc.className = nullptr;  // the caller's text need not outlive the call
    gClasses[r.name] = r;
    return r.atom;
}

BOOL UnregisterClassA(const char* className, HINSTANCE) {
    if (!className || !gClasses.count(className)) return PF_FALSE;
    for (HWND w : pf::windows)
        if (w->className == className) return PF_FALSE;  // still in use
    gClasses.erase(className);
    return PF_TRUE;
}

BOOL GetClassInfoExA(HINSTANCE, const char* className, WNDCLASSEXA* wc) {
    if (!className || !wc) return PF_FALSE;
    auto it = gClasses.find(className);
    if (it == gClasses.end()) return PF_FALSE;
    *wc = it->second.wc;
    wc->className = it->second.name.c_str();
    return PF_TRUE;
}

HWND CreateWindowExA(DWORD, const char* className, const char* title, DWORD style, int x, int y, int width,
                     int height, HWND, HMENU, HINSTANCE, void*) {
    if (!className || width < 1 || height < 1 || pf::failing(PfStep::CreateWindow)) return nullptr;
    auto it = gClasses.find(className);
    if (it == gClasses.end()) return nullptr;
    HWND w = new PfWindow;
    w->className = className;
    w->title = title ? title : "";
    w->style = style;
    w->proc = it->second.wc.wndProc;
    w->x = x;
    w->y = y;
    w->width = width;
    w->height = height;
    // Listed before WM_CREATE goes out, so the window procedure can already pass the handle to
    // calls that check liveWindow.
    pf::windows.insert(w);
    w->proc(w, WM_CREATE, 0, 0);
    return w;
}

BOOL DestroyWindow(HWND w) {
    if (!pf::liveWindow(w)) return PF_FALSE;
    // WM_DESTROY goes out while the window is still listed and has its surface and DC; the memory
    // goes last, as the steps before it need w.
    w->proc(w, WM_DESTROY, 0, 0);
    pf::dropSurface(w);
    if (w->dc) {
        pf::dcs.erase(w->dc);
        delete w->dc;
    }
    pf::windows.erase(w);
    delete w;
    return PF_TRUE;
}

BOOL MoveWindow(HWND w, int x, int y, int width, int height, BOOL) {
    if (!pf::liveWindow(w) || width < 1 || height < 1) return PF_FALSE;
    w->x = x;
    w->y = y;
    // Only a change of size drops the surface and sends WM_SIZE. What is current is noted before
    // the drop and made current again once the new size is stored.
    if (width != w->width || height != w->height) {
        HDC curDC = pf::currentDC();
        HGLRC cur = wglGetCurrentContext();
        // cur is tested too, since a window without a DC would otherwise match a null current DC.
        bool drawsHere = cur && curDC == w->dc;
        pf::dropSurface(w);
        w->width = width;
        w->height = height;
        if (drawsHere) wglMakeCurrent(w->dc, cur);
        // Width in the low 16 bits, height above: 640 by 480 gives 480 * 65536 + 640 = 31457920.
        w->proc(w, WM_SIZE, 0, static_cast<LPARAM>((height << 16) | (width & 0xFFFF)));
    }
    return PF_TRUE;
}

BOOL GetClientRect(HWND w, RECT* r) {
    if (!pf::liveWindow(w) || !r) return PF_FALSE;
    *r = RECT{0, 0, w->width, w->height};
    return PF_TRUE;
}

LRESULT DefWindowProcA(HWND, UINT, WPARAM, LPARAM) { return 0; }

HCURSOR LoadCursorA(HINSTANCE, uintptr_t id) { return id == IDC_ARROW ? kArrow : nullptr; }

HINSTANCE GetModuleHandleA(const char*) { return kModule; }

int GetSystemMetrics(int index) {
    if (index == SM_CXSCREEN) return pf::screen().width;
    if (index == SM_CYSCREEN) return pf::screen().height;
    return 0;
}

BOOL EnumDisplayDevicesA(const char* device, DWORD index, DISPLAY_DEVICEA* dd, DWORD) {
    if (device || !dd || dd->size != sizeof(DISPLAY_DEVICEA) || pf::failing(PfStep::EnumDisplayDevices))
        return PF_FALSE;
    const auto& list = pf::displayDevices();
    if (index >= list.size()) return PF_FALSE;
    *dd = list[index];
    dd->size = sizeof(DISPLAY_DEVICEA);
    return PF_TRUE;
}

HWND PfCreateHostWindow(int width, int height) {
    // Registered on first use, and again after resetWindows has cleared the classes. A size below
    // 1 is refused later, by CreateWindowExA, when the class is already there.
    if (!gClasses.count(kHostClass)) {
        WNDCLASSEXA wc{};
        wc.size = sizeof wc;
        wc.style = CS_OWNDC;
        wc.wndProc = hostProc;
        wc.className = kHostClass;
        if (!RegisterClassExA(&wc)) return nullptr;
    }
    return CreateWindowExA(0, kHostClass, "", WS_POPUP, 0, 0, width, height, nullptr, nullptr, nullptr, nullptr);
}
