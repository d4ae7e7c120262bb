#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/test_hooks.h"

namespace {
class Gdi : public ::testing::Test {
protected:
    void SetUp() override { PfReset(); }
    void TearDown() override { PfReset(); }
};

TEST_F(Gdi, ScreenSizeAndResolution) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    HDC ic = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(ic, nullptr);
    // Dots per inch from pixels and millimetres, as the library computes them.
    double dx = GetDeviceCaps(ic, HORZRES) / double(GetDeviceCaps(ic, HORZSIZE)) * 25.4;
    double dy = GetDeviceCaps(ic, VERTRES) / double(GetDeviceCaps(ic, VERTSIZE)) * 25.4;
    EXPECT_EQ(static_cast<int>(std::min(dx, dy)), 96);
    EXPECT_TRUE(DeleteDC(ic));
    EXPECT_FALSE(DeleteDC(ic)) << "a stale handle is refused";
    PfSetScreen(2560, 1440, 120);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 120);
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 2560);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1440);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    EXPECT_EQ(CreateICA("WINSPOOL", "printer", nullptr, nullptr), nullptr);
    PfFailStep(PfStep::CreateIC);
    EXPECT_EQ(CreateICA("DISPLAY", nullptr, nullptr, nullptr), nullptr);
}

TEST_F(Gdi, DisplayDevicesLocalByDefaultAndReplaceable) {
    DISPLAY_DEVICEA dd{};
    dd.size = sizeof dd;
    ASSERT_TRUE(EnumDisplayDevicesA(nullptr, 0, &dd, 0));
    EXPECT_FALSE(dd.stateFlags & DISPLAY_DEVICE_REMOTE);
    EXPECT_TRUE(dd.stateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE);
    EXPECT_FALSE(EnumDisplayDevicesA(nullptr, 1, &dd, 0));
    DISPLAY_DEVICEA remote{};
    std::strcpy(remote.deviceName, "\\\\.\\DISPLAY9");
    remote.stateFlags = DISPLAY_DEVICE_REMOTE | DISPLAY_DEVICE_ATTACHED_TO_DESKTOP;
    PfSetDisplayDevices({remote, remote});
    for (DWORD i = 0; i < 2; ++i) {
        ASSERT_TRUE(EnumDisplayDevicesA(nullptr, i, &dd, 0));
        EXPECT_TRUE(dd.stateFlags & DISPLAY_DEVICE_REMOTE);
    }
    EXPECT_FALSE(EnumDisplayDevicesA(nullptr, 2, &dd, 0));
    dd.size = 100;
    EXPECT_FALSE(EnumDisplayDevicesA(nullptr, 0, &dd, 0)) << "the record size must be set";
    PfSetDisplayDevices({});
    dd.size = sizeof dd;
    EXPECT_FALSE(EnumDisplayDevicesA(nullptr, 0, &dd, 0));
}

LRESULT gLastMsg = -1;
LRESULT probeProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    gLastMsg = msg;
    return DefWindowProcA(h, msg, wp, lp);
}

// The probe window of a start-up without a window: a class registered once, a 1 x 1
// popup window with its own device context.
TEST_F(Gdi, ProbeWindowClassAndWindow) {
    WNDCLASSEXA wc{};
    wc.size = sizeof wc;
    wc.style = CS_OWNDC;
    wc.wndProc = probeProc;
    wc.cursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.className = "StupidOpenGL1.0";
    EXPECT_NE(wc.cursor, nullptr);
    WNDCLASSEXA found{};
    EXPECT_FALSE(GetClassInfoExA(GetModuleHandleA(nullptr), "StupidOpenGL1.0", &found));
    ATOM a = RegisterClassExA(&wc);
    EXPECT_NE(a, 0);
    EXPECT_EQ(RegisterClassExA(&wc), 0) << "a name is registered once";
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "StupidOpenGL1.0", &found));
    EXPECT_EQ(found.wndProc, &probeProc);
    EXPECT_EQ(found.style, static_cast<UINT>(CS_OWNDC));
    HWND w = CreateWindowExA(0, "StupidOpenGL1.0", "", WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 1, 1,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gLastMsg, static_cast<LRESULT>(WM_CREATE));
    HDC dc = GetDC(w);
    EXPECT_EQ(GetDC(w), dc) << "one device context per window";
    EXPECT_EQ(ReleaseDC(w, dc), 1);
    EXPECT_EQ(GetPixelFormat(dc), 0);
    EXPECT_FALSE(UnregisterClassA("StupidOpenGL1.0", nullptr)) << "still in use";
    EXPECT_TRUE(DestroyWindow(w));
    EXPECT_EQ(gLastMsg, static_cast<LRESULT>(WM_DESTROY));
    EXPECT_FALSE(DestroyWindow(w));
    EXPECT_TRUE(UnregisterClassA("StupidOpenGL1.0", nullptr));
    EXPECT_EQ(CreateWindowExA(0, "StupidOpenGL1.0", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(PfCreateHostWindow(0, 10), nullptr) << "a window has at least one pixel";
}

TEST_F(Gdi, StockObjectsAndSelection) {
    HWND w = PfCreateHostWindow(4, 4);
    HDC dc = GetDC(w);
    HGDIOBJ gui = GetStockObject(DEFAULT_GUI_FONT);
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT), gui);
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(99), nullptr);
    HGDIOBJ prev = SelectObject(dc, gui);
    EXPECT_EQ(prev, GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_BRUSH)), GetStockObject(WHITE_BRUSH)) << "kinds apart";
    EXPECT_EQ(PfGdiSelected(dc, kPfGdiFont), gui);
    EXPECT_TRUE(DeleteObject(gui)) << "stock objects stay";
    EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT), gui);

    HGDIOBJ own = PfGdiAdopt(new PfGdiObject(kPfGdiFont));
    SelectObject(dc, own);
    EXPECT_FALSE(DeleteObject(own)) << "selected";
    SelectObject(dc, gui);
    EXPECT_TRUE(DeleteObject(own));
    EXPECT_FALSE(DeleteObject(own));
    EXPECT_EQ(SelectObject(dc, own), nullptr) << "a deleted object cannot be selected";
    DestroyWindow(w);
}
}  // namespace
