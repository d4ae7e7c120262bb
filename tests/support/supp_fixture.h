// A support folder of the test's own: each test writes the files it reads into it; the
// display state and the error log start fresh.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "disp/QmDispVars.h"
#include "disp/lstyle.h"
#include "norx_core.h"
#include "test_env.h"

extern i32 gDispErrId;

namespace supptest {

class SuppTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (gDispErrId == 0) LuErrLoadFile("Disp.ALERT", &gDispErrId);
        dir_ = std::filesystem::temp_directory_path() /
               ("disp-supp-" + std::to_string(getpid()) + "-" + std::to_string(++serial_));
        std::filesystem::create_directories(dir_);
        LuPathSetSupp(dir_.c_str());
        log_.clear();
    }
    void TearDown() override {
        LuPathSetSupp(nullptr);
        std::filesystem::remove_all(dir_);
        diFreePmark();
    }
    // Writes a file into the support folder; returns its path.
    std::string write(const std::string& name, const std::string& text) {
        const std::filesystem::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    std::filesystem::path dir_;
    disptest::ErrorLog log_;
    static inline int serial_ = 0;
};

}  // namespace supptest
