// The default printer kept in the registry, and the unit of the user's measurement system.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "disp/printer.h"
#include "norx_core.h"
#include "output/printer_prefs.h"

namespace {

// The second and third arguments land under separate keys: 1 reads back as Color and 8 as Size,
// both as decimal text beside the name.
TEST(PrinterPrefs, TheDefaultPrinterReadsBackFromTheRegistry) {
    ASSERT_EQ(diPrinterDefaultSet("Queue A3", 1, 8), 0);
    const std::string key = std::string("Software\\") + LgCompanyId + "\\Printer";
    char buf[64];
    ASSERT_EQ(LuRegistryGet(0, key.c_str(), "Name", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "Queue A3");
    ASSERT_EQ(LuRegistryGet(0, key.c_str(), "Size", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "8");
    ASSERT_EQ(LuRegistryGet(0, key.c_str(), "Color", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "1");
}

TEST(PrinterPrefs, AStoreThatCannotBeWrittenGivesOne) {
    // /dev/null is not a directory, so no path below it can be created, whatever rights the
    // process has.
    LuRegistrySetFile("/dev/null/registry");
    EXPECT_EQ(diPrinterDefaultSet("Queue", 0, 9), 1);
    LuRegistrySetFile(nullptr);
}

// The locale of the process's environment for the life of the object.
class UserLocale {
public:
    // The unit is kept between calls, so it is forgotten once the new environment is in place; the
    // next query then works from this locale.
    explicit UserLocale(const char* name) {
        const char* d = std::getenv("DISP_TEST_LOCPATH");
        dir_ = d ? d : "";
        setenv("LOCPATH", dir_.c_str(), 1);
        setenv("LC_ALL", name, 1);
        dspPrinterUnitsForget();
    }
    ~UserLocale() {
        unsetenv("LC_ALL");
        unsetenv("LOCPATH");
        dspPrinterUnitsForget();
    }
    // Looks for the measurement category itself, because that is the part of the locale the unit
    // depends on.
    bool has(const char* name) const { return std::ifstream(dir_ + "/" + name + "/LC_MEASUREMENT").good(); }

private:
    std::string dir_;
};

TEST(PrinterPrefs, AUsLocaleGivesInchesOnEveryCallOfTheRun) {
    UserLocale us("en_US.UTF-8");
    if (!us.has("en_US.UTF-8")) GTEST_SKIP() << "no localedef: the US locale could not be built";
    char name[8];
    // The return value is millimetres per unit: 25.4 for an inch, 1.0 for a millimetre.
    EXPECT_EQ(diPrinterLocaleUnitsGet(name, sizeof name), 25.4);
    EXPECT_STREQ(name, "inch");
    // Kept for the run, whatever the settings say later.
    setenv("LC_ALL", "C", 1);
    // A size of 3 leaves room for two characters and the terminator, so "inch" is cut to "in".
    EXPECT_EQ(diPrinterLocaleUnitsGet(name, 3), 25.4);
    EXPECT_STREQ(name, "in");
}

TEST(PrinterPrefs, AMetricLocaleGivesMillimetres) {
    UserLocale de("de_DE.UTF-8");
    if (!de.has("de_DE.UTF-8")) GTEST_SKIP() << "no localedef: the German locale could not be built";
    char name[8];
    EXPECT_EQ(diPrinterLocaleUnitsGet(name, sizeof name), 1.0);
    EXPECT_STREQ(name, "mm");
}

}  // namespace
