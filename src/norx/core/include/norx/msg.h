// Alert and message files, and the error log.
//
// A module loads its alert file (error texts) and its message file (other texts) from the
// support folders and keeps the ids it gets back. Both files are plain text, one message a
// line: a number, blanks, then the text to the end of the line; '#' lines and blank lines are
// skipped, and a malformed line is reported once and skipped.
//
// The error log records each error (module, message number, text, detail), appends a line
// "<module> <number>: <text>[ (<detail>)]" to the log file "disp-errors.log" in $DISP_LOG
// (the temporary folder when unset) and writes the same line to standard error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Load an alert file or a message file by name ("Disp.ALERT", "Disp.MSG"). Return 0 and a
// positive id on success; nonzero when the file is not found or cannot be read. Loading a
// file that is already loaded hands out its id again.
int LuErrLoadFile(const char* name, int32_t* id);
int LuMsgLoadFile(const char* name, int32_t* id);

// The text of message number num of a loaded file; "" when the file or number is unknown.
const char* LuMsg(int32_t id, int32_t num);

// Release a loaded alert file or message file (each load is balanced by one release).
// Return 0; an unknown id is ignored.
int LuErrDisplay(int32_t errId);
int LuMsgFree(int32_t msgId);

// Log an error: by module error id and message number with a detail text; with a text of
// its own (number 0); or with the system's last error (errno) appended to the detail.
// `flags` is recorded with the entry. All return 0.
int LuErrLogNum(int32_t errId, int32_t num, const char* detail, int32_t flags = 0);
int LuErrLogMsg(int32_t errId, const char* text);
int LuErrLogSys(int32_t errId, int32_t num, const char* detail = "");

// The error id of the core tools' own alert file ("Tools.ALERT"), loaded on first use.
int32_t LuToolsErrID();

// What the error log recorded, for tests and hosts (the newest 10,000 entries are kept).
struct LuErrLogEntry {
    int32_t errId;
    std::string module;   // alert file name without its extension, "?" for an unknown id
    int32_t num;
    std::string text;     // the message text from the alert file
    std::string detail;
    int32_t flags;
    int sysError;         // errno for LuErrLogSys, else 0
};
size_t LuErrLogCount();
const LuErrLogEntry* LuErrLogGet(size_t i);   // null beyond the count
void LuErrLogClear();
// The log file in use (for tests).
std::string LuErrLogPath();
