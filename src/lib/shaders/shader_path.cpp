// Where the GLSL sources of a group lie for the GL level.
#include <cstdio>

#include "disp/gllevel.h"
#include "disp/shaders.h"
#include "norx_core.h"
#include "shaders/shader_layer.h"

namespace {
struct Folders {
    std::string shaders;
    int level;
};

// Resolved once: a later change of the GL level does not move the folder.
const Folders& folders() {
    static const Folders f = [] {
        Folders r;
        r.shaders = PkDi::shdrResolveFolder(256);
        r.level = LgDisplayLevel;
        return r;
    }();
    return f;
}
}  // namespace

namespace PkDi {
std::string shdrResolveFolder(size_t size) {
    std::vector<char> buf(size);
    LuStrCpy(buf.data(), "shaders", size);
    if (LuPathFind(buf.data(), size) && LuStrSame(buf.data(), "shaders")) LuPathReal(1, buf.data(), buf.data(), size);
    return buf.data();
}
}  // namespace PkDi

namespace PkDi {
int shdrSourceLevel() { return folders().level; }

std::string shdrSourcePathAt(int level, const std::string& group, const std::string& stem) {
    char folder[16];
    std::snprintf(folder, sizeof folder, "GL%d", level);
    return folders().shaders + "/" + folder + "/" + group + "/" + stem;
}
}  // namespace PkDi

std::string diShdrSourcePath(const std::string& group, const std::string& stem) {
    return PkDi::shdrSourcePathAt(PkDi::shdrSourceLevel(), group, stem);
}
