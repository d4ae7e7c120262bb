// The installers of the two text plot devices fill exactly their own slots.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <set>

#include "disp/QmDispVars.h"
#include "disp/devices.h"

namespace {

// Used for its address alone, as a value that no installer stores.
i32 marker() { return 0; }

#define SLOT(name) offsetof(DspDevTable, name)
// Byte offsets of the slots both installers must fill. A device function added to the installers
// needs its slot here as well.
const std::set<size_t> kPlotSlots = {
    SLOT(devSetView), SLOT(devSetAttrib), SLOT(devSetFaceAttrib), SLOT(devClearView), SLOT(devClearScreen),
    SLOT(devPoints2), SLOT(devLine2), SLOT(devPolyline2), SLOT(devPolygon2), SLOT(devText2),
    SLOT(devMarker2), SLOT(devLineDev), SLOT(devPolylineDev), SLOT(devFacetSet3), SLOT(devHierPline3)};
#undef SLOT

// Every slot from devLoadMatrix to the end gets the marker before the installer runs; afterwards a
// slot is filled if the marker is gone. This treats that part of the table as function pointers of
// one size with nothing between them.
void installerFills(i32 (*install)(), i32 code) {
    QmDispPubVars::get()->appInit();
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    const auto m = reinterpret_cast<void (*)()>(marker);
    const size_t first = offsetof(DspDevTable, devLoadMatrix);
    for (size_t at = first; at + sizeof m <= sizeof t; at += sizeof m)
        std::memcpy(reinterpret_cast<char*>(&t) + at, &m, sizeof m);
    ASSERT_EQ(install(), 0);
    EXPECT_EQ(t.kind, code);
    for (size_t at = first; at + sizeof m <= sizeof t; at += sizeof m) {
        void (*now)() = nullptr;
        std::memcpy(&now, reinterpret_cast<const char*>(&t) + at, sizeof now);
        const bool kept = now == m;
        // Checks both directions: a listed slot must have changed, and any other must still hold
        // the marker.
        EXPECT_EQ(kept, kPlotSlots.count(at) == 0) << "slot at byte " << at;
    }
}

TEST(PlotInstall, EpsFillsItsSlotsOnly) { installerFills(diEpsDevInstall, kDspDevEps); }
TEST(PlotInstall, HpglFillsItsSlotsOnly) { installerFills(diHpglDevInstall, kDspDevHpgl); }

}  // namespace
