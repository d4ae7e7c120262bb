// The built-in metal appearance table: nine metals in five finishes.
#include <unordered_map>

#include "disp/shaders.h"
#include "norx_core.h"

namespace {
// Builds a table of metal appearances and looks them up by name. On first use table() expands each
// of the nine rows into a plain entry and four finishes, 45 entries in all. ShdrMetalData returns
// a reference into that static map, which is not changed once filled. Names must match exactly:
// "Gold" and "Gold Matte" are found, "gold" is not.
struct Metal {
    const char* name;
    float n, roughness;
    float base[3], second[3];
};
const Metal kMetals[] = {
    {"Aluminum", 1.44f, 0.35f, {0.902f, 0.922f, 0.922f}, {1.0f, 1.0f, 1.0f}},
    {"Bronze", 1.18f, 0.25f, {0.804f, 0.498f, 0.196f}, {1.0f, 0.619f, 0.244f}},
    {"Copper", 1.1f, 0.25f, {0.855f, 0.541f, 0.404f}, {1.0f, 0.632f, 0.472f}},
    {"Gold", 0.47f, 0.35f, {0.949f, 0.714f, 0.0f}, {1.0f, 0.752f, 0.0f}},
    {"Nickel", 1.08f, 0.25f, {0.694f, 0.612f, 0.529f}, {1.0f, 0.895f, 0.762f}},
    {"Platinum", 2.33f, 0.25f, {0.729f, 0.729f, 0.722f}, {1.0f, 1.0f, 0.99f}},
    {"Silver", 0.18f, 0.35f, {0.675f, 0.675f, 0.675f}, {1.0f, 1.0f, 1.0f}},
    {"Steel", 2.5f, 0.25f, {0.576f, 0.565f, 0.549f}, {1.0f, 0.981f, 0.953f}},
    {"Titanium", 2.16f, 0.25f, {0.733f, 0.714f, 0.682f}, {1.0f, 0.974f, 0.93f}},
};

// The values are positional and must follow the field order of _DfaceAt; the two colours fill the
// last six places.
_DfaceAt plain(const Metal& m) {
    return _DfaceAt{0, 0.7f, 0, 1.0f, 0, 20.0f, m.n, 10.0f, m.roughness, 0.0f,
                    m.base[0], m.base[1], m.base[2], m.second[0], m.second[1], m.second[2]};
}

std::unordered_map<std::string, _DfaceAt>& table() {
    static std::unordered_map<std::string, _DfaceAt> t(8);
    if (t.empty()) {
        for (const Metal& m : kMetals) {
            const std::string name = m.name;
            _DfaceAt a = plain(m);
            t.emplace(name, a);
            // Each finish starts again from the plain values, so the f4 set for Brushed does not
            // carry over into Cast.
            _DfaceAt f = a;
            f.f4 = 0.2f;
            f.f10 = 0.05f;
            t.emplace(name + " Brushed", f);
            f = a;
            f.f9 = 0.4f;
            f.f10 = 0.01f;
            t.emplace(name + " Cast", f);
            f = a;
            f.f6 = 0.0f;
            t.emplace(name + " Matte", f);
            f = a;
            f.f6 = 50.0f;
            f.f9 = 0.1f;
            t.emplace(name + " Polished", f);
        }
    }
    return t;
}
}  // namespace

const _DfaceAt& ShdrMetalData(const std::string& name) {
    auto& t = table();
    auto it = t.find(name);
    // An unknown name throws, so callers need no check of the result but must expect the
    // exception.
    if (it == t.end()) throw LU::LuException("Unknown material", "src/lib/shaders/materials/ShdrMetalData", 29);
    return it->second;
}
