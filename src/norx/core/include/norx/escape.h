// Escape (user interrupt) hooks and flags. The hooks are variables so that the display
// library, or a host, can install its own; the defaults do nothing and report no escape.
#pragma once

#include <cstdint>

extern void (*LuEscStart)();
extern int (*LuEscCheck)();   // nonzero when the user asked to stop
extern void (*LuEscEnd)();
extern int (*LuEscCnt)();

// Puts the default hooks back.
void LuEscResetHooks();

extern int32_t LgEscapeFlag;       // raised when an escape was asked for
extern int32_t LgEchoEscaped;      // raised with it when echo drawing was cut short
extern int32_t LgEscapeDisable;    // while nonzero, escape checks are suppressed
extern int32_t LgSkipPushEscaper;  // while nonzero, the frame skips the host's push/pop hooks
