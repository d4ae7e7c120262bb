// The composite-set member tests: buffers on, and the attribute records the members set.
#pragma once
#include <vector>

#include "vbo/set_seams.h"
#include "wire_fixture.h"

namespace settest {

class SetMembersGl : public wiretest::WireGl {
protected:
    void SetUp() override {
        WireGl::SetUp();
        if (!LgVBODisp) GTEST_SKIP() << "buffers are off at this level";
    }
    void TearDown() override {
        pub->plot = DspPlotVars{};
        diVBOSetQuadDraw(nullptr);
        WireGl::TearDown();
    }
    // Flags, colour, style and width of every devSetAttrib call.
    static std::vector<std::vector<int>> attribs() {
        std::vector<std::vector<int>> out;
        for (const rec::Call& c : rec::callsOf("devSetAttrib"))
            out.push_back({c.wire.flags, c.wire.red, c.wire.green, c.wire.blue, c.wire.style, c.wire.width});
        return out;
    }
};

}  // namespace settest
