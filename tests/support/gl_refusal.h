// GL entries called when they must not reach GL: before the library starts, after it stopped,
// or while no rendering context is current. Each must give its failure answer and log one
// line, error 188, per call.
//
//   {
//       disptest::NoCurrentContext none;               // the platform layer's own call
//       disptest::expectRefused("diVBOSet_New", [] { return diVBOSet_New(); }, 0);
//   }                                                  // the context is current again
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "disp/types.h"
#include "platform/platform.h"
#include "test_env.h"

namespace disptest {

constexpr int32_t kErrNoContext = 188;

// Runs the call once: its answer, and exactly one log line, error 188.
inline void expectRefused(const std::string& name, const std::function<i32()>& call, i32 answer) {
    ErrorLog log;
    EXPECT_EQ(call(), answer) << name;
    EXPECT_EQ(log.count(kErrNoContext), 1) << name;
    EXPECT_EQ(log.entries().size(), 1u) << name << ": one line a call";
}

// No rendering context is current while it lives; the one current before is made current
// again at its end.
class NoCurrentContext {
public:
    NoCurrentContext() : dc_(wglGetCurrentDC()), ctx_(wglGetCurrentContext()) { wglMakeCurrent(nullptr, nullptr); }
    ~NoCurrentContext() {
        if (ctx_) wglMakeCurrent(dc_, ctx_);
    }
    NoCurrentContext(const NoCurrentContext&) = delete;
    NoCurrentContext& operator=(const NoCurrentContext&) = delete;

private:
    HDC dc_;
    HGLRC ctx_;
};

}  // namespace disptest
