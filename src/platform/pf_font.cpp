// Installed families over fontconfig: enumeration, font objects and the test hooks.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>

#include "pf_font_state.h"
#include "pf_state.h"

namespace pffont {
namespace {

// The snapshot of fontconfig's list: faces sorted by file and index, families by name.
struct Installed {
    std::vector<std::shared_ptr<const Face>> faces;
    std::vector<Family> families;
};

// Null means not loaded yet or out of date; installed() then loads the list on the next use.
std::unique_ptr<Installed> gInstalled;
// Planned failures by step: a positive count runs down, a negative one lasts until it is cleared,
// and a missing entry means no failure.
std::map<PfFontStep, int> gFail;
std::string gMessageFace;

// Copies the value, because the string fontconfig hands out belongs to the pattern. A missing
// value gives an empty string, which load uses to find the end of a family list.
std::string getString(FcPattern* p, const char* object, int i = 0) {
    FcChar8* s = nullptr;
    return FcPatternGetString(p, object, i, &s) == FcResultMatch && s ? std::string(reinterpret_cast<char*>(s))
                                                                         : std::string();
}

int getInt(FcPattern* p, const char* object, int fallback) {
    int v = 0;
    return FcPatternGetInteger(p, object, 0, &v) == FcResultMatch ? v : fallback;
}

// Builds the whole snapshot in one pass. If fontconfig cannot start, the result is empty and not
// null, so installed() can dereference it regardless.
std::unique_ptr<Installed> load() {
    auto in = std::make_unique<Installed>();
    if (!FcInit()) return in;
    FcPattern* pat = FcPatternCreate();
    FcObjectSet* os = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_FONTFORMAT,
                                       FC_CHARSET, nullptr);
    FcFontSet* set = FcFontList(nullptr, pat, os);
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* p = set->fonts[i];
            auto f = std::make_shared<Face>();
            f->file = getString(p, FC_FILE);
            f->index = getInt(p, FC_INDEX, 0);
            for (int k = 0;; ++k) {
                std::string fam = getString(p, FC_FAMILY, k);
                if (fam.empty()) break;
                f->families.push_back(fam);
            }
            if (f->file.empty() || f->families.empty()) continue;
            // Turns fontconfig's weight scale into the one lfWeight uses, so regular, 80 there,
            // becomes 400 and resolve can subtract the two directly.
            f->weight = FcWeightToOpenType(getInt(p, FC_WEIGHT, FC_WEIGHT_REGULAR));
            f->italic = getInt(p, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
            f->width = getInt(p, FC_WIDTH, FC_WIDTH_NORMAL);
            const std::string format = getString(p, FC_FONTFORMAT);
            f->sfnt = format == "TrueType" || format == "CFF";
            FcCharSet* cs = nullptr;
            // The copy holds a reference of its own, which the charset needs to outlive the font
            // set destroyed below; Face's destructor gives it back.
            if (FcPatternGetCharSet(p, FC_CHARSET, 0, &cs) == FcResultMatch && cs) f->charset = FcCharSetCopy(cs);
            in->faces.push_back(f);
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    // A fixed order makes results repeatable: it decides which spelling of a family is kept below
    // and which face wins a tie in resolve.
    std::sort(in->faces.begin(), in->faces.end(), [](const auto& a, const auto& b) {
        return a->file != b->file ? a->file < b->file : a->index < b->index;
    });
    std::map<std::string, Family> byKey;   // one spelling per family, case ignored
    for (const auto& f : in->faces)
        for (const std::string& fam : f->families) {
            std::string key = fam;
            for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            auto it = byKey.find(key);
            if (it == byKey.end())
                byKey.emplace(key, Family{fam, f->sfnt});
            else
                it->second.sfnt = it->second.sfnt || f->sfnt;
        }
    for (auto& kv : byKey) in->families.push_back(kv.second);
    std::sort(in->families.begin(), in->families.end(), [](const Family& a, const Family& b) { return a.name < b.name; });
    return in;
}

Installed& installed() {
    if (!gInstalled) gInstalled = load();
    return *gInstalled;
}

bool hasFamily(const Face& f, const char* name) {
    for (const std::string& fam : f.families)
        if (strcasecmp(fam.c_str(), name) == 0) return true;
    return false;
}

}  // namespace

Face::~Face() {
    if (charset) FcCharSetDestroy(charset);
}

// The references returned here and by families() point into the snapshot, so they end when
// PfFontAddFile or PfFontReset drops it. A copied shared_ptr keeps its face alive beyond that.
const std::vector<std::shared_ptr<const Face>>& faces() { return installed().faces; }
const std::vector<Family>& families() { return installed().families; }

// Picks the closest face of the requested family, or of the message face when no name is given;
// null when no installed face belongs to that family.
std::shared_ptr<const Face> resolve(const LOGFONTA& lf) {
    char name[LF_FACESIZE + 1];
    // The name may fill its array without a terminator, so it is copied into a buffer one byte
    // longer and closed there.
    std::memcpy(name, lf.lfFaceName, LF_FACESIZE);
    name[LF_FACESIZE] = 0;
    std::string want = name[0] ? std::string(name) : messageFace();
    const int weight = lf.lfWeight > 0 ? lf.lfWeight : FW_NORMAL;
    std::shared_ptr<const Face> best;
    long bestScore = 0;
    for (const auto& f : faces()) {
        if (!hasFamily(*f, want.c_str())) continue;
        // The lowest score wins. A slant mismatch costs 100000, so weight and width normally
        // decide only among faces of the right slant. For an upright 700, a face of weight 400 and
        // width 100 scores 300, and one of weight 700 and width 75 scores 250 and is chosen.
        long score = (f->italic != (lf.lfItalic != 0) ? 100000 : 0) + std::abs(f->weight - weight) +
                     10L * std::abs(f->width - 100);
        if (!best || score < bestScore) {
            best = f;
            bestScore = score;
        }
    }
    return best;
}

// The name set through PfSetMessageFont, or else the family fontconfig matches to "sans-serif";
// empty when it finds none.
std::string messageFace() {
    if (!gMessageFace.empty()) return gMessageFace;
    std::string face;
    if (!FcInit()) return face;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    // Fontconfig expects both substitutions on a pattern before FcFontMatch; without them the
    // configured aliases for the generic name would not apply.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* m = FcFontMatch(nullptr, pat, &res);
    if (m) {
        face = getString(m, FC_FAMILY);
        FcPatternDestroy(m);
    }
    FcPatternDestroy(pat);
    return face;
}

// Asking uses up one planned failure: with a count of 2 the next two calls return true and the
// third returns false. So call it once per attempted step.
bool failing(PfFontStep step) {
    auto it = gFail.find(step);
    if (it == gFail.end()) return false;
    if (it->second > 0 && --it->second == 0) gFail.erase(it);
    return true;
}

FontObject* selectedFont(HDC hdc) {
    return dynamic_cast<FontObject*>(PfGdiGet(PfGdiSelected(hdc, kPfGdiFont)));
}

}  // namespace pffont

// Reports each family once, not each face, with fixed regular metrics. Returns the callback's last
// value, or 1 when no family matched; a 0 from the callback ends the listing. The callback must
// not add or reset fonts, since the loop walks the live snapshot.
int EnumFontFamiliesExA(HDC hdc, const LOGFONTA* lf, FONTENUMPROCA proc, LPARAM param, DWORD) {
    if (!pf::liveDC(hdc) || !lf || !proc) return 0;
    char want[LF_FACESIZE + 1];
    std::memcpy(want, lf->lfFaceName, LF_FACESIZE);
    want[LF_FACESIZE] = 0;
    int last = 1;
    for (const pffont::Family& fam : pffont::families()) {
        if (want[0] && strcasecmp(want, fam.name.c_str()) != 0) continue;
        ENUMLOGFONTEXA e{};
        e.elfLogFont.lfWeight = FW_NORMAL;
        e.elfLogFont.lfCharSet = ANSI_CHARSET;
        e.elfLogFont.lfOutPrecision = OUT_OUTLINE_PRECIS;
        // The structure starts zeroed and the copy stops one byte short, so a long family name is
        // cut but still terminated.
        std::strncpy(e.elfLogFont.lfFaceName, fam.name.c_str(), LF_FACESIZE - 1);
        std::strncpy(e.elfFullName, fam.name.c_str(), sizeof e.elfFullName - 1);
        std::strncpy(e.elfStyle, "Regular", sizeof e.elfStyle - 1);
        std::strncpy(e.elfScript, "Western", sizeof e.elfScript - 1);
        TEXTMETRICA tm{};
        tm.tmWeight = FW_NORMAL;
        tm.tmCharSet = ANSI_CHARSET;
        last = proc(&e.elfLogFont, &tm, fam.sfnt ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE, param);
        if (last == 0) break;
    }
    return last;
}

HFONT CreateFontIndirectA(const LOGFONTA* lf) {
    // The null test comes first, so a call without a LOGFONT does not use up a planned failure.
    if (!lf || pffont::failing(PfFontStep::CreateFont)) return nullptr;
    auto* f = new pffont::FontObject(*lf);
    // The face may be null when the family is not installed. The font is still created, and
    // GetFontData and GetFontUnicodeRanges then report failure for it.
    f->face = pffont::resolve(*lf);
    return PfGdiAdopt(f);
}

void PfFontFail(PfFontStep step, int times) {
    if (times == 0)
        pffont::gFail.erase(step);
    else
        pffont::gFail[step] = times;
}

void PfSetMessageFont(const char* faceName) { pffont::gMessageFace = faceName ? faceName : ""; }

bool PfFontAddFile(const char* path) {
    if (!path || !FcInit()) return false;
    bool ok = FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path)) == FcTrue;
    // Dropped even when adding failed; the next query reloads the list. Fonts already created keep
    // the face they hold.
    pffont::gInstalled.reset();
    return ok;
}

void PfFontReset() {
    if (FcInit()) FcConfigAppFontClear(nullptr);
    pffont::gFail.clear();
    pffont::gMessageFace.clear();
    pffont::gInstalled.reset();
}
