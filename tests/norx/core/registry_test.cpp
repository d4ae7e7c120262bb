/*
 * Checks the text store behind LuRegistrySet and LuRegistryGet, and the function table of
 * NxAppBase. Both fixtures point the store to a file under the temporary folder and end that with
 * a null name, so the settings in normal use stay out of the tests. A line of the store holds
 * root, key, name and value, separated by tabs, and some tests write or read such lines directly
 * to check the form on disk. The later tests have several processes and threads write at once, or
 * put links, foreign lines and special files in the store's place.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "norx_base.h"
#include "norx_core.h"
#include "special_files.h"
#include "test_env.h"

namespace {
class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing here creates the folder, so the first write has to do it.
        path_ = ::testing::TempDir() + "registry" + std::to_string(::getpid()) + "/store";
        LuRegistrySetFile(path_.c_str());
    }
    void TearDown() override {
        std::remove(path_.c_str());
        LuRegistrySetFile(nullptr);
    }
    std::string path_;
};

TEST_F(Registry, SetThenGetRoundTripsAnyText) {
    char key[256];
    std::snprintf(key, sizeof key, "Software\\%s\\Printer", LgCompanyId);
    // Tab, backslash and line break have a meaning in the store's own format, so this value comes
    // back intact only if they are escaped.
    ASSERT_EQ(LuRegistrySet(0, key, "Name", "Plotter\tA\\B\nC"), 0);
    ASSERT_EQ(LuRegistrySet(0, key, "Size", "9"), 0);
    ASSERT_EQ(LuRegistrySet(0, key, "Size", "4"), 0);
    char buf[64];
    ASSERT_EQ(LuRegistryGet(0, key, "Name", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "Plotter\tA\\B\nC");
    ASSERT_EQ(LuRegistryGet(0, key, "Size", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "4") << "a later write replaces";
    EXPECT_NE(LuRegistryGet(1, key, "Size", buf, sizeof buf), 0) << "roots are apart";
    EXPECT_NE(LuRegistryGet(0, key, "Color", buf, sizeof buf), 0);
    // The failed lookup clears the buffer, so the "4" from before cannot be taken for the answer.
    EXPECT_STREQ(buf, "");
    char tiny[4];
    // The value needs 14 bytes with its terminator; it is refused, not cut to fit.
    EXPECT_NE(LuRegistryGet(0, key, "Name", tiny, sizeof tiny), 0);
}

int fn230(int arg) { return arg + 100; }

TEST(AppBase, FunctionLookupByNumber) {
    NxAppBase* base = NxAppBase::instance();
    EXPECT_EQ(base, NxAppBase::instance());
    EXPECT_EQ(base->function(230), nullptr);
    // setFunction returns the entry it replaces, here null for an empty slot. Setting null empties
    // the slot again.
    EXPECT_EQ(base->setFunction(230, fn230), nullptr);
    ASSERT_NE(base->function(230), nullptr);
    EXPECT_EQ(base->function(230)(2), 102);
    EXPECT_EQ(base->function(231), nullptr);
    EXPECT_EQ(base->setFunction(230, nullptr), &fn230);
    EXPECT_EQ(base->function(230), nullptr);
    base->setFunction(1, fn230);
    // The table belongs to the one shared instance, so an entry left behind would be seen by later
    // tests.
    base->clearFunctions();
    EXPECT_EQ(base->function(1), nullptr);
    EXPECT_EQ(LuWinOs() >= 4, true);
}
}  // namespace

namespace {

class RegistryStore : public ::testing::Test {
protected:
    // The fixture owns a whole folder, since a lock file and link targets lie beside the store. It
    // is emptied first in case an earlier run had the same process id.
    void SetUp() override {
        dir_ = ::testing::TempDir() + "regstore" + std::to_string(::getpid());
        std::system(("rm -rf '" + dir_ + "' && mkdir -p '" + dir_ + "'").c_str());
        store_ = dir_ + "/store";
        LuRegistrySetFile(store_.c_str());
    }
    void TearDown() override {
        LuRegistrySetFile(nullptr);
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string get(int root, const char* key, const char* name) {
        char buf[256];
        // "(none)" marks a failed lookup, which an empty string could not tell from an empty
        // value.
        return LuRegistryGet(root, key, name, buf, sizeof buf) == 0 ? buf : "(none)";
    }
    std::string dir_, store_;
};

// Writes count values "w<writer>/<i>" = "<i>"; true when every call said it succeeded.
bool writeValues(int writer, int count) {
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        const std::string name = "w" + std::to_string(writer) + "/" + std::to_string(i);
        // The call stands to the left of the && so that the remaining values are still written
        // after a failure.
        ok = LuRegistrySet(0, "Software\\Test", name.c_str(), std::to_string(i).c_str()) == 0 && ok;
    }
    return ok;
}

TEST_F(RegistryStore, ConcurrentWritersKeepEveryValue) {
    constexpr int kProcesses = 4, kThreads = 2, kEach = 40;
    std::vector<pid_t> children;
    // The processes are forked before the threads start, because a child forked from a
    // multithreaded process may safely make only a few kinds of calls until it ends.
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // _exit skips the exit handlers the child inherited from the test program; the exit code
        // carries its result.
        if (pid == 0) ::_exit(writeValues(p, kEach) ? 0 : 1);
        children.push_back(pid);
    }
    std::vector<std::thread> threads;
    bool ok[kThreads] = {};
    // Threads take writer numbers 4 and 5, after the processes' 0 to 3, so no two writers share a
    // name. Each thread sets only its own element of ok.
    for (int t = 0; t < kThreads; ++t) threads.emplace_back([t, &ok] { ok[t] = writeValues(kProcesses + t, kEach); });
    for (auto& t : threads) t.join();
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (bool b : ok) EXPECT_TRUE(b);
    // All 6 * 40 = 240 values must be there. A writer that read the store, changed it and wrote it
    // back without a lock would drop values others added meanwhile.
    int missing = 0;
    for (int w = 0; w < kProcesses + kThreads; ++w)
        for (int i = 0; i < kEach; ++i) {
            const std::string name = "w" + std::to_string(w) + "/" + std::to_string(i);
            missing += get(0, "Software\\Test", name.c_str()) != std::to_string(i);
        }
    EXPECT_EQ(missing, 0) << "of " << (kProcesses + kThreads) * kEach;
}

TEST_F(RegistryStore, SymlinkedStoreIsWrittenThroughToItsTarget) {
    const std::string target = dir_ + "/real-store";
    { std::ofstream(target) << "0\tSoftware\\\\Test\tOld\t1\n"; }   // a backslash is written doubled
    // The link's target is relative, so it has to be resolved from the link's folder, not from the
    // current one.
    ASSERT_EQ(::symlink("real-store", store_.c_str()), 0);
    ASSERT_EQ(LuRegistrySet(0, "Software\\Test", "New", "2"), 0);
    struct stat st;
    // lstat looks at the link itself, where stat would follow it and report a regular file.
    ASSERT_EQ(::lstat(store_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    EXPECT_NE(read(target).find("New\t2"), std::string::npos) << "the target holds the new value";
    EXPECT_EQ(get(0, "Software\\Test", "Old"), "1");
    EXPECT_EQ(get(0, "Software\\Test", "New"), "2");
}

TEST_F(RegistryStore, LinesThatAreNotEntriesAreKeptAsTheyStand) {
    const std::string foreign[] = {
        "# written by another program",
        "abc\tk\tn\tv",        // a root that is no number
        "12x\tk\tn\tv",
        "just text",
        "",
        "0\tk\tn",             // too few fields
    };
    {
        std::ofstream out(store_);
        for (const auto& l : foreign) out << l << "\n";
        out << "0\tk\tn\treal\n";
    }
    // One call adds an entry and the next replaces one, and the foreign lines have to survive
    // both.
    ASSERT_EQ(LuRegistrySet(0, "Other", "x", "1"), 0);
    ASSERT_EQ(LuRegistrySet(0, "k", "n", "changed"), 0);
    const std::string text = read(store_);
    for (const auto& l : foreign) EXPECT_NE(text.find(l + "\n"), std::string::npos) << l;
    // Reading "abc" as root 0 would turn that line into exactly this entry.
    EXPECT_EQ(text.find("0\tk\tn\tv"), std::string::npos) << "no foreign line became an entry";
    EXPECT_EQ(get(0, "k", "n"), "changed");
    EXPECT_EQ(get(0, "Other", "x"), "1");
}

TEST_F(RegistryStore, AStoreThatCannotBeWrittenIsReportedWithError80) {
    disptest::ErrorLog log;
    { std::ofstream(dir_ + "/file") << "x"; }
    // The parent of this store is a regular file, so neither the store nor a folder for it can be
    // created.
    LuRegistrySetFile((dir_ + "/file/store").c_str());
    EXPECT_EQ(LuRegistrySet(0, "k", "n", "v"), 1);
    EXPECT_GE(log.count(80, "Tools"), 1);
}

TEST_F(RegistryStore, AStoreThatIsNoRegularFileIsRefusedAtOnceAndLeftAlone) {
    disptest::SpecialFiles special;
    ASSERT_TRUE(special.ok());
    const std::string big = dir_ + "/big";
    {
        std::ofstream out(big);
        const std::string line = "0\tk\tn\t" + std::string(1000, 'v') + "\n";
        // Each line has 1007 bytes, so 17408 of them make 17529856 bytes, above the 16777216 of
        // the cap.
        for (int i = 0; i < 17 * 1024; ++i) out << line;   // past the store's cap of 16 MiB
    }
    const struct {
        const char* name;
        std::string store;
        bool set;   // also written (a device cannot take the lock file beside it)
    } cases[] = {
        {"a FIFO", special.fifo(), true},
        {"a link to a FIFO", special.link("store", special.fifo()), true},
        {"a device without end", disptest::kDevZero, false},
        {"a store above the cap", big, true},
    };
    for (const auto& c : cases) {
        LuRegistrySetFile(c.store.c_str());
        disptest::ErrorLog log;
        int r = 0;
        char buf[16];
        // The time limit turns a call that blocks on the FIFO or reads the device without end into
        // a failed check.
        EXPECT_TRUE(disptest::returnsWithin([&] { r = LuRegistryGet(0, "k", "n", buf, sizeof buf); })) << c.name;
        EXPECT_EQ(r, 1) << c.name;
        EXPECT_EQ(log.count(80, "Tools"), 1) << c.name;
        if (!c.set) continue;
        // Cleared so that the write has to make exactly one report of its own.
        log.clear();
        EXPECT_TRUE(disptest::returnsWithin([&] { r = LuRegistrySet(0, "k", "n", "v"); })) << c.name;
        EXPECT_EQ(r, 1) << c.name;
        EXPECT_EQ(log.count(80, "Tools"), 1) << c.name;
    }
    struct stat st;
    ASSERT_EQ(::stat(special.fifo().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO is not replaced by a file";
    EXPECT_EQ(::stat(big.c_str(), &st), 0);
    EXPECT_GT(st.st_size, 16 << 20) << "the large store is kept whole";
    // A regular store still reads and takes values.
    LuRegistrySetFile(store_.c_str());
    ASSERT_EQ(LuRegistrySet(0, "k", "n", "v"), 0);
    EXPECT_EQ(get(0, "k", "n"), "v");
    // The write attempts may leave a lock file beside the FIFO, outside the folder that TearDown
    // deletes.
    std::remove((special.fifo() + ".lock").c_str());
}

}  // namespace
