// The platform version and the version test.
#pragma once

#include <cstdint>

#include "platform/types.h"

struct OSVERSIONINFOEXW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    char16_t szCSDVersion[128];
    uint16_t wServicePackMajor;
    uint16_t wServicePackMinor;
    uint16_t wSuiteMask;
    uint8_t wProductType;
    uint8_t wReserved;
};
static_assert(sizeof(OSVERSIONINFOEXW) == 284, "OSVERSIONINFOEXW layout");

enum : DWORD { VER_MINORVERSION = 0x1, VER_MAJORVERSION = 0x2, VER_BUILDNUMBER = 0x4, VER_SERVICEPACKMINOR = 0x10,
               VER_SERVICEPACKMAJOR = 0x20 };
enum : uint8_t { VER_EQUAL = 1, VER_GREATER = 2, VER_GREATER_EQUAL = 3, VER_LESS = 4, VER_LESS_EQUAL = 5 };

// Adds a condition for one type bit to the mask (three bits per type).
uint64_t VerSetConditionMask(uint64_t mask, DWORD typeBit, uint8_t condition);
// Compares the platform version with the record's fields named in typeMask. Major, minor and
// service-pack major compare as one version number when they are tested together.
BOOL VerifyVersionInfoW(OSVERSIONINFOEXW* info, DWORD typeMask, uint64_t conditionMask);

// The platform version: 10.0, build 19045, service pack 0 unless a test sets another.
void PfSetOsVersion(DWORD major, DWORD minor, uint16_t servicePack);
