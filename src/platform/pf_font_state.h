// The installed fonts as the font calls see them, and the font objects they make.
#pragma once

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "platform/gdi_object.h"

namespace pffont {

// One face of an installed font file.
struct Face {
    std::string file;
    int index = 0;                      // face index within a collection
    std::vector<std::string> families;  // every family name fontconfig gives it
    int weight = FW_NORMAL;             // GDI scale
    bool italic = false;
    int width = 100;                    // fontconfig width, 100 normal
    bool sfnt = false;                  // TrueType or OpenType outlines in an sfnt file
    FcCharSet* charset = nullptr;       // owned reference
    ~Face();
};

// The installed faces, read from fontconfig on first use.
const std::vector<std::shared_ptr<const Face>>& faces();
// Family names (first spelling met), in byte order, with their sfnt flag.
struct Family {
    std::string name;
    bool sfnt;
};
const std::vector<Family>& families();

// The face GDI would pick for a font record; null when its face name is not installed.
std::shared_ptr<const Face> resolve(const LOGFONTA& lf);

// The family fontconfig chooses for "sans-serif", or the face name a test set.
std::string messageFace();

bool failing(PfFontStep step);

struct FontObject : PfGdiObject {
    explicit FontObject(const LOGFONTA& l) : PfGdiObject(kPfGdiFont), lf(l) {}
    LOGFONTA lf;
    std::shared_ptr<const Face> face;
    std::vector<unsigned char> bytes;   // the file, read on first use
    bool bytesRead = false;
};

// The font object selected into a device context, null when none of ours.
FontObject* selectedFont(HDC hdc);

}  // namespace pffont
