/*
 * Exercises the registry that files buffers under a name, an id and a kind, and that deletes the
 * ones it has accepted. Counted buffers add to a shared tally when they die, which lets a test
 * tell replaced, erased and refused buffers apart. Journal text goes through a debug sink into one
 * string that the tests compare exactly. The fixture makes a context current before each test,
 * since insert refuses to work without one.
 */
#include "PkDi/BufferManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PkDi/Context.h"
#include "PkDi/ModuleLog.h"
#include "disp/shaders.h"

namespace {

using PkDi::BufferManager;
using PkDi::VertexBuffer;

// A buffer that counts its deaths.
class Counted : public VertexBuffer {
public:
    Counted(Type t, int* deaths) : deaths_(deaths) { setType(t); }
    // Overrides a virtual destructor, so a delete through a VertexBuffer pointer is counted too.
    ~Counted() override { ++*deaths_; }
    int draw() override { return 1; }

private:
    int* deaths_;
};

// The sink is a bare function that receives only the text, so what it collects has to live outside
// the fixture. Lines are appended, so SetUp must empty it for each test.
std::string gDebug;
void captureDebug(const char* text) { gDebug += text; }

class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        diModInit();
        ctx_.makeCurrent();
        PkDi::setDebugSink(captureDebug);
        gDebug.clear();
    }
    void TearDown() override {
        // The sink is taken out before the module shuts down, so nothing written by diModExit
        // reaches gDebug.
        PkDi::setDebugSink(nullptr);
        diModExit();
    }
    // The caller owns the result until insert accepts it; after a refusal the caller must delete
    // it.
    VertexBuffer* make(VertexBuffer::Type t) { return new Counted(t, &deaths); }

    PkDi::Context ctx_;
    // Declared after ctx_ and therefore destroyed before it.
    BufferManager reg;
    int deaths = 0;
};

TEST_F(Registry, ASecondBufferOfAKindReplacesTheFirst) {
    VertexBuffer* a = make(VertexBuffer::Face);
    VertexBuffer* b = make(VertexBuffer::Face);
    EXPECT_TRUE(reg.insert("doc", 5, a));
    EXPECT_TRUE(reg.insert("doc", 5, b));
    // The replaced buffer a is already deleted here, so its pointer must not be used again.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(reg.find("doc", 5, VertexBuffer::Face), b);
    EXPECT_EQ(reg.size(), 1u);
    EXPECT_TRUE(reg.insert("doc", 5, b)) << "the same object again";
    EXPECT_EQ(deaths, 1) << "is kept, not deleted under itself";
    EXPECT_EQ(reg.find("doc", 5, VertexBuffer::Face), b);
}

TEST_F(Registry, KindsShareAnIdInInsertionOrder) {
    VertexBuffer* face = make(VertexBuffer::Face);
    VertexBuffer* part = make(VertexBuffer::PartFace);
    reg.insert("doc", 5, face);
    reg.insert("doc", 5, part);
    EXPECT_EQ(reg.size(), 2u);
    EXPECT_EQ(reg.find("doc", 5, VertexBuffer::Undefine), face) << "kind 0 finds the first";
    EXPECT_EQ(reg.find("doc", 5, VertexBuffer::PartFace), part);
    EXPECT_EQ(reg.find("doc", 5, VertexBuffer::Edge), nullptr);
    EXPECT_EQ(reg.find("doc", 6, VertexBuffer::Face), nullptr);
    EXPECT_EQ(reg.find("other", 5, VertexBuffer::Face), nullptr);
    // Erasing one kind leaves the others under that id, so a search by kind 0 now falls to the
    // part buffer.
    EXPECT_TRUE(reg.erase("doc", 5, VertexBuffer::Face));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(reg.find("doc", 5, VertexBuffer::Undefine), part);
}

TEST_F(Registry, EraseOfKindZeroRemovesTheId) {
    reg.insert("doc", 5, make(VertexBuffer::Face));
    reg.insert("doc", 5, make(VertexBuffer::Edge));
    reg.insert("doc", 6, make(VertexBuffer::Edge));
    // Kind 0 acts as a wildcard here: both buffers of id 5 die, while the one under id 6 stays.
    EXPECT_TRUE(reg.erase("doc", 5, VertexBuffer::Undefine));
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(reg.find("doc", 5, VertexBuffer::Undefine), nullptr);
    EXPECT_EQ(reg.size(), 1u);
    // Erasing something that was never there counts as success and writes no journal line; only a
    // null name is refused.
    EXPECT_TRUE(reg.erase("unknown", 1, VertexBuffer::Face));
    EXPECT_TRUE(reg.erase("doc", 99, VertexBuffer::Face));
    EXPECT_TRUE(gDebug.empty());
}

TEST_F(Registry, ClearOfANameKeepsItsGroup) {
    reg.insert("a", 1, make(VertexBuffer::Face));
    reg.insert("doc", 1, make(VertexBuffer::Face));
    reg.insert("doc", 2, make(VertexBuffer::Face));
    // Groups are numbered from 0 in order of first insertion, so "a" has 0 and "doc" has 1.
    ASSERT_EQ(reg.groupOf("doc"), 1);
    reg.clear("doc");
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(reg.groupOf("doc"), 1);
    VertexBuffer* fresh = make(VertexBuffer::Face);
    reg.insert("doc", 1, fresh);
    EXPECT_EQ(reg.groupOf("doc"), 1) << "the same, now empty, group";
    EXPECT_EQ(reg.findAll("doc", VertexBuffer::Face), (std::vector<VertexBuffer*>{fresh}));
    reg.clear("unknown");
    reg.clear();
    // Two buffers died with clear("doc"); clear() then takes the fresh one and the one under "a",
    // while the unknown name took none.
    EXPECT_EQ(deaths, 4);
    EXPECT_EQ(reg.groupOf("doc"), -1);
    reg.insert("doc", 1, make(VertexBuffer::Face));
    EXPECT_EQ(reg.groupOf("doc"), 0) << "after clear() indices start again";
}

TEST_F(Registry, FindAllMatchesTheKindExactly) {
    VertexBuffer* f1 = make(VertexBuffer::Face);
    VertexBuffer* f2 = make(VertexBuffer::Face);
    VertexBuffer* zero = make(VertexBuffer::Undefine);
    reg.insert("doc", 1, f1);
    reg.insert("doc", 2, f2);
    reg.insert("doc", 2, make(VertexBuffer::Edge));
    reg.insert("doc", 3, zero);
    std::vector<VertexBuffer*> faces = reg.findAll("doc", VertexBuffer::Face);
    // Both lists are sorted by address, so the test does not depend on the order findAll returns.
    std::sort(faces.begin(), faces.end());
    std::vector<VertexBuffer*> want{f1, f2};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(faces, want);
    // Unlike find and erase, findAll does not treat kind 0 as a wildcard: it returns only the
    // buffer whose own kind is 0.
    EXPECT_EQ(reg.findAll("doc", VertexBuffer::Undefine), (std::vector<VertexBuffer*>{zero}));
    EXPECT_TRUE(reg.findAll("unknown", VertexBuffer::Face).empty());
}

struct NullNameCase {
    // Picks the operation in the test body and also becomes the suffix of the test's name.
    const char* name;
    const char* line;
};
class NullNames : public Registry, public ::testing::WithParamInterface<NullNameCase> {};

TEST_P(NullNames, AreRefusedWithTheirJournalLine) {
    const std::string op = GetParam().name;
    VertexBuffer* vb = make(VertexBuffer::Face);
    // Each operation's answer is the refusal it gives.
    bool refused = true;
    if (op == "insert") {
        refused = !reg.insert(nullptr, 1, vb);
    } else if (op == "erase") {
        refused = !reg.erase(nullptr, 1, VertexBuffer::Face);
    } else if (op == "find") {
        refused = reg.find(nullptr, 1, VertexBuffer::Face) == nullptr;
    } else if (op == "findAll") {
        refused = reg.findAll(nullptr, VertexBuffer::Face).empty();
    } else {
        // clear returns nothing, so refused keeps its starting value and the journal line alone
        // proves the refusal. Any name not matched above would also end up here.
        reg.clear(nullptr);
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(gDebug, std::string(GetParam().line) + "\r\n");
    EXPECT_EQ(deaths, 0) << "a refused buffer stays the caller's";
    // No operation took the buffer over, not even insert, so it is deleted here.
    delete vb;
}

INSTANTIATE_TEST_SUITE_P(Table, NullNames,
                         ::testing::Values(NullNameCase{"insert", "vbo insert : the name can not be empty"},
                                           NullNameCase{"erase", "vbo erase : the name can not be empty"},
                                           NullNameCase{"find", "vbo find : the name can not be empty"},
                                           NullNameCase{"findAll", "vbo findAll : the name can not be empty"},
                                           NullNameCase{"clear", "vbo clear : the name can not be empty"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Registry, InsertWithoutACurrentContextIsRefused) {
    VertexBuffer* vb = make(VertexBuffer::Face);
    {
        PkDi::Context other;
        other.makeCurrent();
    }   // destroying the current handle leaves none current
    // The fixture's ctx_ still exists but lost its place when the other context became current,
    // and it does not get it back by itself.
    EXPECT_FALSE(reg.insert("doc", 1, vb));
    EXPECT_EQ(gDebug, "vbo insert : current context is null\r\n");
    EXPECT_EQ(reg.size(), 0u);
    delete vb;
}

TEST_F(Registry, TheListingNamesEveryBufferAndItsKind) {
    VertexBuffer* a = make(VertexBuffer::ShEdgeSet);
    reg.insert("doc", 42, a);
    reg.print();
    char addr[32];
    std::snprintf(addr, sizeof addr, "%p", static_cast<void*>(a));
    // The group line shows the name and its index; the buffer line has the id right-aligned in
    // eight columns, three spaces, the address and the kind.
    EXPECT_EQ(gDebug, std::string("doc(0)\r\n      42   ") + addr + "(ShEdgeSet)\r\n");
    EXPECT_STREQ(BufferManager::typeName(VertexBuffer::Stl), "Stl");
    EXPECT_STREQ(BufferManager::typeName(VertexBuffer::Undefine), "Undefine");
}

}  // namespace
