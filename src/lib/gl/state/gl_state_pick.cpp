// GL selection-mode pick names.
#include <epoxy/gl.h>

#include <cstddef>
#include <map>

#include "disp/glstate.h"
#include "platform/platform.h"

namespace {
// The selection buffer GL writes into and its size in words; 0 when unknown.
size_t selectionWords(const void* buffer) {
    if (!wglGetCurrentContext()) return 0;
    void* p = nullptr;
    glGetPointerv(GL_SELECTION_BUFFER_POINTER, &p);
    if (!p || (buffer && p != buffer)) return 0;
    GLint n = 0;
    glGetIntegerv(GL_SELECTION_BUFFER_SIZE, &n);
    return n > 0 ? static_cast<size_t>(n) : 0;
}

// Whole hit records (name count, two depths, the names) at the start of n words.
i32 wholeRecords(const GLuint* buf, size_t n) {
    i32 count = 0;
    for (size_t pos = 0; pos + 3 <= n;) {
        size_t len = 3 + static_cast<size_t>(buf[pos]);
        if (len > n - pos) break;
        pos += len;
        ++count;
    }
    return count;
}
}  // namespace

void diPushPickID(u32 id) { glPushName(id); }
void diReplacePickID(u32 id) { glLoadName(id); }
void diPopPickID() { glPopName(); }

i32 diRestoreSelEnv() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glFlush();
    GLint hits = glRenderMode(GL_RENDER);
    if (hits >= 0) return hits;
    // Overflow: GL gives -1; the records that fitted are still there.
    void* p = nullptr;
    glGetPointerv(GL_SELECTION_BUFFER_POINTER, &p);
    size_t n = selectionWords(p);
    return p ? wholeRecords(static_cast<const GLuint*>(p), n) : 0;
}

i32 diGetPickIDs(const u32* buffer, i32 hits, u32* ids, i32, i32* count) {
    if (!buffer || !ids || !count) return 1;
    // Reads stay inside GL's selection buffer when that is the buffer given.
    size_t limit = selectionWords(buffer);
    if (!limit) limit = static_cast<size_t>(-1);
    std::map<u32, u32> byDepth;
    size_t pos = 0;
    for (i32 r = 0; r < hits; ++r) {
        if (limit - pos < 3) break;
        size_t names = buffer[pos];
        if (names > limit - pos - 3) break;
        if (names > 0) byDepth[buffer[pos + 1]] = buffer[pos + 2 + names];
        pos += 3 + names;
    }
    i32 n = 0;
    for (const auto& kv : byDepth) ids[n++] = kv.second;
    *count = n;
    return 0;
}
