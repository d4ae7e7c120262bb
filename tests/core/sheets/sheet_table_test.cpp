/*
 * Writes small sheet tables to a temporary directory, loads them with diLoadSheetSize and checks
 * through the inquiry calls which records were kept and which messages were logged. The table is
 * global and each load replaces it, so a test can load several in turn. SetUp points the support
 * path at the directory, and TearDown reloads the default table for whatever runs next.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/sheets/sheet_internal.h"
#include "sheet_recorder.h"

namespace {
using sheettest::SheetTest;

class SheetTable : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's files.
        dir_ = std::filesystem::temp_directory_path() / ("disp-sheets-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        LuPathSetSupp(dir_.c_str());
    }
    void TearDown() override {
        // The path is reset before DEF_SHEET is loaded, because the loader looks for its file
        // through it and the directory is about to go.
        LuPathSetSupp(nullptr);
        std::filesystem::remove_all(dir_);
        diLoadSheetSize("DEF_SHEET");
        SheetTest::TearDown();
    }
    i32 load(const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, so the text is written and
        // the file closed before the load opens it.
        std::ofstream(dir_ / "sheets") << text;
        return diLoadSheetSize("sheets");
    }
    static std::string rec(const std::string& name, double w = 297, double h = 210) {
        // A record is a name, width, height and two sets of four margins, ended by a semicolon.
        return name + "," + std::to_string(w) + "," + std::to_string(h) + ",1,2,3,4,5,6,7,8;\n";
    }
    static i32 count() {
        i32 n = -1;
        diInqSheetCnt(&n);
        return n;
    }
    std::filesystem::path dir_;
};

TEST_F(SheetTable, LongNamesAreCutToSevenCharacters) {
    ASSERT_EQ(load(rec("A4_PORTRAIT")), 0);
    char name[16];
    float w, h;
    ASSERT_EQ(diInqSheet(0, name, sizeof name, &w, &h), 0);
    EXPECT_STREQ(name, "A4_PORT");
    EXPECT_EQ(w, 297.0f);
    EXPECT_EQ(h, 210.0f);
}

TEST_F(SheetTable, KeepsTheFirstFortyEightRecords) {
    std::string text;
    // Each record has its own width, so a lookup by size shows whether it was kept: 147 finds S47,
    // the 48th, and 148 finds nothing. The surplus is dropped without a message.
    for (int i = 0; i < 50; ++i) text += rec("S" + std::to_string(i), 100 + i, 50);
    ASSERT_EQ(load(text), 0);
    EXPECT_EQ(count(), 48);
    char name[16];
    diInqSheetPaperName(147, 50, name, sizeof name);
    EXPECT_STREQ(name, "S47");
    diInqSheetPaperName(148, 50, name, sizeof name);
    EXPECT_STREQ(name, "Custom");
    EXPECT_TRUE(log_.empty());
}

TEST_F(SheetTable, MalformedRecordsGive179AndKeepTheRecordsBefore) {
    // In turn: nine numbers instead of ten, a tenth that is no number, eleven numbers, and a name
    // alone. Loading stops there, so D is never added.
    for (const char* bad : {"B,1,2,3,4,5,6,7,8,9;", "B,1,2,3,4,5,6,7,8,9,x;", "B,1,2,3,4,5,6,7,8,9,10,11;", "B;"}) {
        log_.clear();
        EXPECT_EQ(load(rec("A") + rec("C") + bad + rec("D")), 1) << bad;
        EXPECT_EQ(log_.numbers(), std::vector<int32_t>{179}) << bad;
        EXPECT_EQ(count(), 2) << bad;
    }
}

TEST_F(SheetTable, TooLongRecordEndsTheLoadWith123AndOne) {
    EXPECT_EQ(load(rec("A") + std::string(300, '1') + ";" + rec("B")), 1);
    EXPECT_EQ(log_.numbers(), std::vector<int32_t>{123});
    EXPECT_EQ(count(), 1);
}

TEST_F(SheetTable, MissingFileGives178) {
    EXPECT_EQ(diLoadSheetSize("nowhere"), 1);
    EXPECT_EQ(log_.numbers(), std::vector<int32_t>{178});
    EXPECT_EQ(count(), 0);
}

TEST_F(SheetTable, EmptyRecordsReportTheDefaultSheet) {
    ASSERT_EQ(load(rec("A")), 0);
    char name[16] = "x";
    float w = 0, h = 0;
    // Index 5 is within the 48 places but past the one record loaded, so it succeeds with the
    // default sheet.
    EXPECT_EQ(diInqSheet(5, name, sizeof name, &w, &h), 0);
    EXPECT_STREQ(name, "A (H)");
    EXPECT_EQ(w, 279.4f);
    EXPECT_EQ(h, 215.9f);
}

TEST_F(SheetTable, IndicesOutsideTheTableGive182) {
    ASSERT_EQ(load(rec("A")), 0);
    char name[16];
    float w, h;
    double m[4];
    // The last value is the smallest 32-bit integer, written as a difference because 2147483648
    // does not fit an int.
    for (i32 i : {-1, 48, -2147483647 - 1}) {
        log_.clear();
        EXPECT_EQ(diInqSheet(i, name, sizeof name, &w, &h), 1);
        EXPECT_EQ(diInqSheetBorderMargin(i, 0, m), 1);
        EXPECT_EQ(log_.count(182), 2) << i;
    }
}

TEST_F(SheetTable, MarginSetsByIndexAndByNameInAnyCase) {
    ASSERT_EQ(load(rec("A") + rec("Letter")), 0);
    double m[4];
    ASSERT_EQ(diInqSheetBorderMargin(1, 0, m), 0);
    EXPECT_EQ(std::vector<double>(m, m + 4), (std::vector<double>{1, 2, 3, 4}));
    // Any nonzero selector gives the second margin set.
    ASSERT_EQ(diInqSheetBorderMargin(1, 7, m), 0);
    EXPECT_EQ(std::vector<double>(m, m + 4), (std::vector<double>{5, 6, 7, 8}));
    ASSERT_EQ(diInqShtBrdMrgnByName("lETTER", 1, m), 0);
    EXPECT_EQ(m[0], 5);
    // An unknown name fails without logging, unlike an index out of range.
    EXPECT_EQ(diInqShtBrdMrgnByName("Legal", 0, m), 1);
    EXPECT_TRUE(log_.empty());
}

TEST_F(SheetTable, ShippedSheetFileLoads) {
    // Undoes the path from SetUp, so that the file is not looked for in the temporary directory.
    LuPathSetSupp(nullptr);
    ASSERT_EQ(diLoadSheetSize("DEF_SHEET"), 0);
    EXPECT_GT(count(), 0);
    EXPECT_TRUE(log_.empty());
}

}  // namespace
