// The sheet-size table read from the sheet-size file, and its inquiries.
#include <cctype>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/config/disp_config.h"
#include "core/disp_err.h"
#include "core/sheets/sheet_internal.h"
#include "core/support/support_records.h"
#include "disp/sheets.h"
#include "norx_core.h"

namespace {

// Filled from the front by diLoadSheetSize; an empty name marks a free record.
DsheetRec gSheets[kSheetCount];

// One record: a name and ten numbers. 0, or error 179.
i32 readSheet(std::string_view rec, DsheetRec* out) {
    std::string_view f[11];
    if (dspSplitFields(rec, f, 11) != 11) return 179;
    double v[10];
    for (int i = 0; i < 10; ++i)
        if (!dspFieldReal(f[i + 1], &v[i])) return 179;
    *out = DsheetRec{};
    // The name is cut to kSheetNameLen characters. The record was cleared just before, which
    // supplies the closing zero. That happens only once all ten numbers have been read, so a bad
    // record leaves its slot free.
    const size_t n = f[0].size() < kSheetNameLen ? f[0].size() : kSheetNameLen;
    std::memcpy(out->name, f[0].data(), n);
    out->width = static_cast<float>(v[0]);
    out->height = static_cast<float>(v[1]);
    for (int i = 0; i < 4; ++i) {
        // Numbers 2 to 5 are the first margin set, 6 to 9 the second.
        out->margins[0][i] = v[2 + i];
        out->margins[1][i] = v[6 + i];
    }
    return 0;
}

bool validIndex(i32 index) {
    if (index >= 0 && index < kSheetCount) return true;
    dspErr(182);
    return false;
}

// Any set other than 0 means the second one.
void copyMargins(const DsheetRec& s, i32 set, double* out) {
    std::memcpy(out, s.margins[set == 0 ? 0 : 1], 4 * sizeof(double));
}

bool sameName(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    // Equal only if both end together: "A" against "A4" stops at the end of the first and fails.
    return *a == *b;
}

}  // namespace

const DsheetRec* dspSheetTable() { return gSheets; }

// The table is emptied first, so a load that fails does not bring back the previous sheets.
i32 diLoadSheetSize(const char* fileName) {
    for (DsheetRec& s : gSheets) s = DsheetRec{};
    if (!fileName) {
        dspErr(178);
        return 1;
    }
    // The pointer comparison keeps the buffer from being copied onto itself when the caller passes
    // gDispSheetFile. The name is kept even if the file then cannot be opened.
    if (gDispSheetFile != fileName && !LuStrSame(gDispSheetFile, fileName))
        LuStrCpy(gDispSheetFile, fileName, sizeof gDispSheetFile);
    // The configuration hands over a path it has found already, or a name to look for in supp.
    char path[kSheetFileNameMax];
    FILE* f = nullptr;
    if (fileName[0] == '/') {
        f = LuFileOpen(fileName, "r");
    } else if (!LuStrCpy(path, fileName, sizeof path) && LuPathFindIn(path, sizeof path, "supp", 1)) {
        f = LuFileOpen(path, "r");
    }
    if (!f) {
        dspErr(178);
        return 1;
    }
    char rec[256];
    i32 len, result = 0, stored = 0;
    // The count is tested before reading, so a full table ends the load without error and further
    // records are ignored.
    for (i32 r; stored < kSheetCount && (r = dspNextRecord(f, rec, sizeof rec, &len)) != kRecordEnd;) {
        // A record that is too long gets -1: the load fails, but no error is raised here. Records
        // stored before a bad one stay in the table.
        const i32 e = r == kRecordTooLong ? -1 : readSheet(std::string_view(rec, static_cast<size_t>(len)), &gSheets[stored]);
        if (e) {
            if (e > 0) dspErr(e);
            result = 1;
            break;
        }
        ++stored;
    }
    std::fclose(f);
    return result;
}

i32 diInqSheetCnt(i32* count) {
    i32 n = 0;
    for (const DsheetRec& s : gSheets)
        if (s.name[0]) ++n;
    if (count) *count = n;
    return 0;
}

i32 diInqSheet(i32 index, char* name, i32 nameSize, float* width, float* height) {
    // The defaults go out before the index is checked, so the caller has usable values even for a
    // bad index (result 1) or a free record (result 0).
    if (name && nameSize > 0) LuStrCpy(name, "A (H)", static_cast<size_t>(nameSize));
    if (width) *width = 279.4f;
    if (height) *height = 215.9f;
    if (!validIndex(index)) return 1;
    const DsheetRec& s = gSheets[index];
    if (!s.name[0]) return 0;
    if (name && nameSize > 0) LuStrCpy(name, s.name, static_cast<size_t>(nameSize));
    if (width) *width = s.width;
    if (height) *height = s.height;
    return 0;
}

i32 diInqSheetPaperName(float width, float height, char* name, i32 nameSize) {
    if (!name || nameSize <= 0) return 0;
    LuStrCpy(name, "Custom", static_cast<size_t>(nameSize));
    for (const DsheetRec& s : gSheets) {
        // At paper sizes this tolerance amounts to equality of the floats. Orientation counts:
        // 215.9 by 279.4 does not match 279.4 by 215.9. The first match wins.
        if (s.name[0] && std::fabs(s.width - width) < 1e-12 && std::fabs(s.height - height) < 1e-12) {
            LuStrCpy(name, s.name, static_cast<size_t>(nameSize));
            break;
        }
    }
    return 0;
}

// A free record is no error: its margins are zeros.
i32 diInqSheetBorderMargin(i32 index, i32 set, double* margins) {
    if (!validIndex(index)) return 1;
    if (margins) copyMargins(gSheets[index], set, margins);
    return 0;
}

i32 diInqShtBrdMrgnByName(const char* name, i32 set, double* margins) {
    if (!name) return 1;
    for (const DsheetRec& s : gSheets) {
        // Stored names are cut, so a longer name finds nothing. Without a match margins is left
        // untouched and no error is raised.
        if (s.name[0] && sameName(s.name, name)) {
            if (margins) copyMargins(s, set, margins);
            return 0;
        }
    }
    return 1;
}

i32 diGetDwgScale(double* scale) {
    if (scale) *scale = 1.0;
    return 0;
}
