// Entity texts: UTF-16 lines and their bounding box.
#include <cstring>

#include "disp/fonts.h"
#include "disp/tess.h"
#include "norx_core.h"

// Both outputs are optional. The line height is delivered even when there are no lines.
i32 drStringBbox(const char* font, i32 size, i32 count, const char16_t* const* lines, float rect[4],
                 float* lineHeight) {
    const float h = glFontLineHeight(font, size);
    if (lineHeight) *lineHeight = h;
    // The box starts inside out so that the first line replaces all four limits. With no lines it
    // stays that way, and a caller can tell by xmin being greater than xmax.
    float xmin = 1e6f, ymin = 1e6f, xmax = -1e6f, ymax = -1e6f;
    for (i32 i = 0; lines && i < count; ++i) {
        float box[6];
        glFontBBox(font, size, lines[i], box);
        // The first line lies on top.
        const float up = static_cast<float>(count - 1 - i) * h;
        if (box[0] < xmin) xmin = box[0];
        // Three lines of height 10 are raised by 20, 10 and 0, which puts the last one on the base
        // line.
        if (box[1] + up < ymin) ymin = box[1] + up;
        if (box[3] > xmax) xmax = box[3];
        if (box[4] + up > ymax) ymax = box[4] + up;
    }
    if (rect) {
        rect[0] = xmin;
        rect[1] = ymin;
        rect[2] = xmax;
        rect[3] = ymax;
    }
    return 0;
}

namespace {

// Frees the lines only; the array that holds them is left to the caller.
void freeLines(i32 n, char16_t** lines) {
    for (i32 i = 0; i < n; ++i) LuMemFree(&lines[i]);
}

}  // namespace

// On success the caller owns the array and each line in it. Text made of line feeds alone succeeds
// with a count of 0 but still hands over an array to release. On failure the outputs, where given,
// stay zero and null.
i32 drStringToUTF16(const char* text, i32* count, char16_t*** lines) {
    if (!count || !lines) return 1;
    *count = 0;
    *lines = nullptr;
    if (!text) return 1;
    // The length of -1 makes the terminator part of the count, which is why the splitting loop
    // stops at units - 1.
    const int units = LuMultiByteToWideChar(text, -1, nullptr, 0);
    if (units <= 0) return 1;
    char16_t* wide = nullptr;
    if (LuMemAlloc(static_cast<size_t>(units) * sizeof(char16_t), &wide)) return 1;
    if (LuMultiByteToWideChar(text, -1, wide, units) != units) {
        LuMemFree(&wide);
        return 1;
    }
    i32 cap = 10, n = 0;
    char16_t** arr = nullptr;
    bool ok = LuMemAlloc(static_cast<size_t>(cap) * sizeof(char16_t*), &arr) == 0;
    // Split at line feeds; runs of line feeds give no empty lines.
    for (int i = 0; ok && i < units - 1;) {
        if (wide[i] == u'\n') {
            ++i;
            continue;
        }
        // The text "a\n\nbc" gives the two lines "a" and "bc": j stops at a line feed, and the
        // next rounds step over it.
        int j = i;
        while (j < units - 1 && wide[j] != u'\n') ++j;
        if (n == cap) {
            // The eleventh line grows the array from 10 to 20. cap is doubled only after the
            // resize has succeeded.
            ok = LuMemResize(static_cast<size_t>(cap) * 2 * sizeof(char16_t*), &arr) == 0;
            if (!ok) break;
            cap *= 2;
        }
        char16_t* line = nullptr;
        ok = LuMemAlloc(static_cast<size_t>(j - i + 1) * sizeof(char16_t), &line) == 0;
        if (!ok) break;
        std::memcpy(line, wide + i, static_cast<size_t>(j - i) * sizeof(char16_t));
        line[j - i] = 0;
        // n goes up only once the line is complete, so the clean-up below frees exactly the lines
        // that were stored.
        arr[n++] = line;
        i = j;
    }
    LuMemFree(&wide);
    if (!ok) {
        if (arr) freeLines(n, arr);
        LuMemFree(&arr);
        return 1;
    }
    *count = n;
    *lines = arr;
    return 0;
}
