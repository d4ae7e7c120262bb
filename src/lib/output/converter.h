// The image converter (GDAL's gdal_translate) run as a child process.
#pragma once
#include <string>
#include <vector>

#include "disp/types.h"

// Progress of the converter: its dotted numbers ("0...10...20...100 - done.") read across
// reads; each new number from 1 to 100 calls report(k).
class ConverterProgress {
public:
    template <class F>
    void feed(const char* text, size_t n, F report) {
        for (size_t i = 0; i < n; ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9') {
                value_ = inNumber_ ? value_ * 10 + (c - '0') : (c - '0');
                if (value_ > 1000) value_ = 1000;
                inNumber_ = true;
                continue;
            }
            if (inNumber_) take(report);
        }
    }
    // The end of the output ends a number standing at its end.
    template <class F>
    void finish(F report) {
        if (inNumber_) take(report);
    }

private:
    template <class F>
    void take(F report) {
        inNumber_ = false;
        if (value_ >= 1 && value_ <= 100 && value_ > last_) {
            last_ = value_;
            report(value_);
        }
    }
    bool inNumber_ = false;
    int value_ = 0;
    int last_ = 0;
};

struct ConverterResult {
    bool ok = false;          // ended normally with exit code 0
    std::string cause;        // why not, for the error log
};

// Runs the converter with the argument vector args (args[0] the program: a path, or a name
// looked up on PATH) and GDAL_PAM_ENABLED=NO, standard input from /dev/null, standard output
// read for progress, standard error kept for the cause. Reading ends when the output ends or
// the process does; the process then has waitMs to end. Its process group is killed when it
// has not ended by then or within limitMs in all, and when it ends (what it left behind).
ConverterResult diImgRunConverter(const std::vector<std::string>& args, void (*progress)(int percent),
                                  int waitMs = 1000, long long limitMs = 60000);
// The limit of a conversion of an image of w x h pixels: a minute and a second a megapixel,
// or what the test seam below set.
long long diImgConverterLimitMs(unsigned w, unsigned h);
// Test seam: the limit of every conversion (negative: the computed one).
void diImgConverterLimitOverride(long long ms);
// Test seam: the converter's name (null: "gdal_translate").
void diImgConverterName(const char* name);
const char* diImgConverterNameInUse();
