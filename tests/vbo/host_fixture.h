// The start of the vertex-buffer GL tests: the library started on the GL fixture's context as
// a host starts it, with a current rendering-context handle beside the GL context.
#pragma once
#include <gtest/gtest.h>

#include "PkDi/Context.h"
#include "disp/module.h"
#include "gl_fixture.h"

namespace vbotest {

class HostGl : public disptest::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        HDC dc = gl_.dc();
        ASSERT_EQ(LuDispInit(0, &dc), 0);
        ctx_ = new PkDi::Context;
        ctx_->makeCurrent();
    }
    // The handle goes first: its group's buffers are released while the library still runs.
    void TearDown() override {
        delete ctx_;
        ctx_ = nullptr;
        LuDispExit();
        GlTest::TearDown();
    }
    PkDi::Context* ctx_ = nullptr;
};

}  // namespace vbotest
