// A headless OpenGL context for tests, made through the platform layer as a host makes it:
// a window of the chosen size, a pixel format, a context made current on the window.
//
//   TEST_F(GlTest, Clears) {
//       makeCurrent(64, 32);                  // or the default 64 x 64 from SetUp
//       glClear(GL_COLOR_BUFFER_BIT);
//       EXPECT_EQ(pixel(0, 0), rgba(0, 0, 0, 255));
//   }
#pragma once

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/platform.h"

namespace disptest {

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Rgba& o) const { return !(*this == o); }
};
inline Rgba rgba(int r, int g, int b, int a = 255) {
    return Rgba{uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)};
}
std::ostream& operator<<(std::ostream& os, const Rgba& c);
// True when every channel differs by at most tol.
bool near(const Rgba& a, const Rgba& b, int tol);

// An owned window and context; the context stays current while it lives.
class GlContext {
public:
    GlContext() = default;
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // Makes a window of width x height with the display library's pixel format (24-bit
    // colour, 24-bit depth, stencil) and a current context on it. False, with the failed step
    // in error(), when a step fails.
    bool open(int width, int height);
    void close();

    HWND window() const { return hwnd_; }
    HDC dc() const { return hdc_; }
    HGLRC context() const { return ctx_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const char* error() const { return error_; }

private:
    bool fail(const char* step);
    HWND hwnd_ = nullptr;
    HDC hdc_ = nullptr;
    HGLRC ctx_ = nullptr;
    int width_ = 0, height_ = 0;
    const char* error_ = "";
};

// Read-back helpers on the current context's draw surface; (x, y) from the bottom left.
Rgba readPixel(int x, int y);
// Rows bottom first, width * height pixels.
std::vector<Rgba> readPixels(int x, int y, int width, int height);

// The fixture: SetUp opens a 64 x 64 context, makeCurrent reopens it at another size.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void makeCurrent(int width, int height);
    Rgba pixel(int x, int y) const { return readPixel(x, y); }
    std::vector<Rgba> pixels() const { return readPixels(0, 0, gl_.width(), gl_.height()); }
    GlContext gl_;
};

}  // namespace disptest
