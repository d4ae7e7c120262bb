// The image library's start and its size limits.
#include "output/image_reports.h"

#include <magick/MagickCore.h>

#include "disp/output.h"
#include "norx_core.h"

// Starts the image library at most once and checks picture sizes against its width, height and
// area limits.
void diMagickStart() {
    if (!IsMagickCoreInstantiated()) MagickCoreGenesis(nullptr, MagickFalse);
}

// The limits themselves are still allowed: with an area limit of 1,000,000 pixels, 1000 x 1000
// passes and 1001 x 1000 is refused, if both sides are within theirs.
bool diMagickSizeAllowed(long w, long h) {
    const MagickSizeType maxW = GetMagickResourceLimit(WidthResource);
    const MagickSizeType maxH = GetMagickResourceLimit(HeightResource);
    const MagickSizeType maxArea = GetMagickResourceLimit(AreaResource);
    const MagickSizeType mw = static_cast<MagickSizeType>(w), mh = static_cast<MagickSizeType>(h);
    if (mw <= maxW && mh <= maxH && mw * mh <= maxArea) return true;
    char text[256];
    LuSprintf(text, sizeof text, "%ld x %ld pixels are beyond the image library's limits (%llu x %llu, %llu pixels)",
              w, h, static_cast<unsigned long long>(maxW), static_cast<unsigned long long>(maxH),
              static_cast<unsigned long long>(maxArea));
    LuErrLogNum(LuImgErrID(), 199, text);
    return false;
}
