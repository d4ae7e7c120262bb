// Clipping pixel data and the list of known image files.
#include <gtest/gtest.h>

#include "disp/image.h"
#include "norx_core.h"

namespace {

TEST(ImageClip, CopiesTheLowerLeftPixelsAndZeroesTheRest) {
    // 3 x 2 source, pixel value = its index.
    unsigned char src[3 * 2 * 4];
    for (int i = 0; i < 24; ++i) src[i] = static_cast<unsigned char>(i);
    unsigned char* out = nullptr;
    ASSERT_EQ(diImageClipPixelData(3, 2, src, 2, 3, &out), 0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[7], 7);
    EXPECT_EQ(out[8], 12) << "row 1 starts at the source's row 1";
    EXPECT_EQ(out[16], 0) << "beyond the source: zero";
    LuMemFree(&out);
}

TEST(ImageFileList, ClearedListKnowsNothing) {
    diImageFileListClear();
    EXPECT_EQ(diImageFileExists("a.png"), 0);
    EXPECT_EQ(diImageFileExists(nullptr), 0);
}

}  // namespace
