// Font state of one test: installed test fonts, a fresh glyph-range registry, preferred list
// and font cache at the start, and everything back as it was at the end. Header only.
#pragma once

#include <string>

#include "disp/fonts.h"
#include "font_files.h"
#include "gl/text/glyph_ranges.h"
#include "platform/fonts.h"
#include "text_env.h"

namespace texttest {

class FontScope {
public:
    FontScope() { reset(); }
    ~FontScope() {
        PfFontReset();
        reset();
    }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

    // Installs a copy of a DejaVu file under another family name.
    std::string install(const std::string& family, const char* src = "DejaVuSans.ttf") {
        return add(family + ".ttf", renamedFont(std::string(kDejaVuDir) + src, family));
    }
    // Installs a one-font collection of that family.
    std::string installCollection(const std::string& family, const char* src = "DejaVuSans.ttf") {
        return add(family + ".ttc", collectionOf(renamedFont(std::string(kDejaVuDir) + src, family)));
    }

    static void reset() {
        LU::TTFont::glyphRanges().clear();
        LU::TTFont::resetPreferred();
        glFontClear();
    }

private:
    std::string add(const std::string& name, const std::vector<unsigned char>& bytes) {
        std::string path = dir_.path() + "/" + name;
        writeFile(path, bytes);
        PfFontAddFile(path.c_str());
        reset();
        return path;
    }
    TempDir dir_;
};

}  // namespace texttest
