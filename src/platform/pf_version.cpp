// The platform version and the version test.
#include "platform/version.h"

namespace {

// Holds a settable platform version and tests it against a caller's wishes. A condition mask packs
// a 3-bit comparison for each of eight version fields: VerSetConditionMask writes these slots, and
// VerifyVersionInfoW reads them through conditionOf and applies them with compare. PfSetOsVersion
// changes the version that later tests see.
struct Version {
    DWORD major = 10, minor = 0, build = 19045;
    uint16_t sp = 0;
} gVersion;

bool compare(uint64_t have, uint64_t want, uint8_t cond) {
    switch (cond) {
        case VER_EQUAL: return have == want;
        case VER_GREATER: return have > want;
        case VER_GREATER_EQUAL: return have >= want;
        case VER_LESS: return have < want;
        case VER_LESS_EQUAL: return have <= want;
        // A slot that was never set, or holds another code, fails the test.
        default: return false;
    }
}

int bitIndex(DWORD bit) {
    for (int i = 0; i < 8; ++i)
        if (bit == (1u << i)) return i;
    return -1;
}

// bit must be a single flag of the low eight, as bitIndex gives -1 for anything else. Flag 2 has
// index 1, so its slot is bits 3 to 5.
uint8_t conditionOf(uint64_t mask, DWORD bit) { return static_cast<uint8_t>((mask >> (3 * bitIndex(bit))) & 7); }

}  // namespace

uint64_t VerSetConditionMask(uint64_t mask, DWORD typeBit, uint8_t condition) {
    // The old slot is cleared first, so setting a field again replaces its condition. Condition 3
    // for flag 2 on an empty mask gives 24.
    for (int i = 0; i < 8; ++i)
        if (typeBit & (1u << i)) mask = (mask & ~(uint64_t(7) << (3 * i))) | (uint64_t(condition & 7) << (3 * i));
    return mask;
}

BOOL VerifyVersionInfoW(OSVERSIONINFOEXW* info, DWORD typeMask, uint64_t conditionMask) {
    if (!info || info->dwOSVersionInfoSize != sizeof *info || typeMask == 0) return PF_FALSE;
    const DWORD hierarchy = VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR;
    DWORD rest = typeMask;
    if ((typeMask & hierarchy) == hierarchy) {
        // Tested together they form one version number, compared with the major's condition.
        const uint64_t have = uint64_t(gVersion.major) << 40 | uint64_t(gVersion.minor) << 16 | gVersion.sp;
        const uint64_t want =
            uint64_t(info->dwMajorVersion) << 40 | uint64_t(info->dwMinorVersion) << 16 | info->wServicePackMajor;
        if (!compare(have, want, conditionOf(conditionMask, VER_MAJORVERSION))) return PF_FALSE;
        // Already tested as one number: 10.0 passes as greater than 6.1 although its minor number
        // is lower. The loop below must not test these fields again.
        rest &= ~hierarchy;
    }
    const struct {
        DWORD bit;
        uint64_t have, want;
    } fields[] = {{VER_MAJORVERSION, gVersion.major, info->dwMajorVersion},
                  {VER_MINORVERSION, gVersion.minor, info->dwMinorVersion},
                  {VER_BUILDNUMBER, gVersion.build, info->dwBuildNumber},
                  {VER_SERVICEPACKMAJOR, gVersion.sp, info->wServicePackMajor},
                  {VER_SERVICEPACKMINOR, 0, info->wServicePackMinor}};
    for (const auto& f : fields)
        if ((rest & f.bit) && !compare(f.have, f.want, conditionOf(conditionMask, f.bit))) return PF_FALSE;
    return PF_TRUE;
}

// The build number stays as it was.
void PfSetOsVersion(DWORD major, DWORD minor, uint16_t servicePack) {
    gVersion.major = major;
    gVersion.minor = minor;
    gVersion.sp = servicePack;
}
