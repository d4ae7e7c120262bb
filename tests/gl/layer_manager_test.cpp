// The layer manager's ownership: a set shared by assignment is released once, by its last holder.
#include <gtest/gtest.h>

#include "disp/LayerManager.h"

namespace {

TEST(LayerManager, WithoutASetEverythingAnswersZero) {
    LayerManager m;
    EXPECT_EQ(m.getLayerCount(), 0);
    EXPECT_EQ(m.getLayerWidth(), 0);
    EXPECT_EQ(m.AttachLayer(0), 0);
    EXPECT_EQ(m.DetachLayer(), 0);
    unsigned char* px = nullptr;
    EXPECT_EQ(m.GetPixels(0, &px), 0);
    EXPECT_EQ(m.Uninitialize(), 0);
}

TEST(LayerManager, AssignmentSharesTheSetUntilTheLastHolderLetsGo) {
    auto* a = new LayerManager;
    LayerManager b;
    ASSERT_EQ(a->Initialize(1, 8, 4), 1);
    b = *a;
    EXPECT_EQ(b.getLayerWidth(), 8);
    EXPECT_EQ(b.getLayerHeight(), 4);
    delete a;   // b still holds the set
    EXPECT_EQ(b.getLayerWidth(), 8);
    b = b;
    EXPECT_EQ(b.getLayerWidth(), 8);
    LayerManager c;
    c = b;
    b.Uninitialize();
    EXPECT_EQ(b.getLayerWidth(), 0);
    EXPECT_EQ(c.getLayerWidth(), 8) << "released by the last holder (the sanitizer build sees a double free)";
}

}  // namespace
