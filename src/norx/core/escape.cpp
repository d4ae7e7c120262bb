/*
 * Defines the escape hooks and flags; the hooks start at do-nothing functions rather than null,
 * and the reset restores those but leaves the flags alone.
 */
#include "norx/escape.h"

namespace {
void noStart() {}
int noCheck() { return 0; }
void noEnd() {}
int noCount() { return 0; }
}  // namespace

void (*LuEscStart)() = noStart;
int (*LuEscCheck)() = noCheck;
void (*LuEscEnd)() = noEnd;
int (*LuEscCnt)() = noCount;

int32_t LgEscapeFlag = 0;
int32_t LgEchoEscaped = 0;
int32_t LgEscapeDisable = 0;
int32_t LgSkipPushEscaper = 0;

void LuEscResetHooks() {
    LuEscStart = noStart;
    LuEscCheck = noCheck;
    LuEscEnd = noEnd;
    LuEscCnt = noCount;
}
