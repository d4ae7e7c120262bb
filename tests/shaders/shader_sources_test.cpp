// Every generated GLSL file, and every program's units stage by stage, pass glslangValidator.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "disp/QmDispVars.h"
#include "disp/globals.h"
#include "disp/gllevel.h"
#include "norx_core.h"
#include "shaders/shader_layer.h"
#include "test_kind.h"

// POSIX leaves this declaration to the program; posix_spawnp needs it to hand the environment to
// the child.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Indexed by stage number, as returned by stageOfSuffix and held in StageSource::stage. These are
// the validator's names, which differ from the file suffixes for tessellation: "tesc" against
// ".tessc".
const char* const kStageName[5] = {"vert", "frag", "geom", "tesc", "tese"};

// Runs glslangValidator with an argument vector; its output lands in *out.
int validate(const std::vector<std::string>& args, std::string* out) {
    // The process id keeps test processes running side by side from writing to the same log.
    const std::string log = ::testing::TempDir() + "glslang" + std::to_string(::getpid()) + ".log";
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order they were added, so standard error joins the log only because
    // standard output was redirected first.
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    std::vector<char*> argv;
    std::string prog = "glslangValidator";
    argv.push_back(prog.data());
    // argv wants writable strings and args is const. The copy must not be resized after this,
    // since argv points into its strings.
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Returns the error number itself and does not report through errno.
    const int rc = posix_spawnp(&pid, prog.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
        *out = "glslangValidator could not be started (glslang-tools)";
        return -1;
    }
    int status = 0;
    // The log is complete only once the child has ended, so the wait comes before the read.
    waitpid(pid, &status, 0);
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    *out = text.str();
    fs::remove(log);
    // A validator killed by a signal gives -1, which callers see as a failure like any other
    // non-zero result.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string shadersRoot() {
    // The buffer goes in holding the name to look for and comes back holding the path found.
    char buf[512] = "shaders";
    EXPECT_TRUE(LuPathFind(buf, sizeof buf));
    return buf;
}

int stageOfSuffix(const std::string& ext) {
    if (ext == ".vert") return 0;
    if (ext == ".frag") return 1;
    if (ext == ".geom") return 2;
    if (ext == ".tessc") return 3;
    if (ext == ".tesse") return 4;
    // Also the answer for ".glsl", which names no stage; the caller handles that suffix first.
    return -1;
}

class GlslFiles : public ::testing::TestWithParam<int> {};

// Each file on its own; stage-free ".glsl" files as a vertex and as a fragment stage.
TEST_P(GlslFiles, EveryGeneratedFileCompiles) {
    const fs::path level = fs::path(shadersRoot()) / ("GL" + std::to_string(GetParam()));
    ASSERT_TRUE(fs::is_directory(level)) << level;
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(level)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        // Stays empty for a file with any other suffix, which is then not validated.
        std::vector<int> stages;
        if (ext == ".glsl")
            stages = {0, 1};
        else if (stageOfSuffix(ext) >= 0)
            stages = {stageOfSuffix(ext)};
        for (int s : stages) {
            std::string out;
            EXPECT_EQ(validate({"-S", kStageName[s], e.path().string()}, &out), 0) << e.path() << "\n" << out;
        }
        ++files;
    }
    // A nearly empty directory would otherwise pass with hardly anything checked.
    EXPECT_GT(files, 20);
    // Geometry stages came into core OpenGL with 3.2, so the lower levels must hold no such files.
    if (GetParam() < 32) {
        for (const auto& e : fs::recursive_directory_iterator(level))
            EXPECT_TRUE(e.path().extension() != ".geom" && e.path().extension() != ".tessc") << e.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, GlslFiles, ::testing::Values(20, 21, 32));

struct LevelProgram {
    int level;
    shadertest::ProgramCase program;
};

class GlslPrograms : public ::testing::TestWithParam<LevelProgram> {
protected:
    void SetUp() override {
        // One light of each type, so that the light text declares and calls every function.
        DlightRec* lights = QmDispPubVars::get()->lights;
        for (int i = 0; i < 8; ++i) {
            lights[i] = DlightRec{};
            // Slots 0 to 6 are on with kinds 1 to 7; the last slot is filled in but off.
            lights[i].on = i < 7;
            lights[i].kind = static_cast<u8>(i + 1);
            lights[i].color[0] = lights[i].color[1] = lights[i].color[2] = 200;
            lights[i].intensity = 1.0f;
            lights[i].spotAngle = 40.0f;
            lights[i].attConst = 1.0f;
            lights[i].dir[2] = -1.0f;
        }
        savedLevel_ = LgDisplayLevel;
        savedPixel_ = LgVisualEnv.sw[kVisPixelLighting];
    }
    void TearDown() override {
        for (DlightRec& L : QmDispPubVars::get()->lights) L = DlightRec{};
        LgDisplayLevel = savedLevel_;
        LgVisualEnv.sw[kVisPixelLighting] = savedPixel_;
    }
    i32 savedLevel_ = 0;
    u8 savedPixel_ = 0;
};

// The units of each stage, linked the way the program links them (-l: a missing body or a
// uniform typed two ways fails; -d: the light text has no version line).
TEST_P(GlslPrograms, EachStageLinks) {
    const LevelProgram& p = GetParam();
    LgDisplayLevel = p.level;
    LgVisualEnv.sw[kVisPixelLighting] = p.program.pixel ? 1 : 0;
    std::unique_ptr<PkDi::Shader> kind = shadertest::makeShader(p.program);
    // Grouped by stage because each stage is validated in one run with all its units together.
    std::map<int, std::vector<std::string>> units;
    int text = 0;
    for (const PkDi::StageSource& s : PkDi::shdrProgramStages(*kind, p.level)) {
        std::string file = s.path;
        if (s.fromText()) {
            // The validator reads files, so generated text is written out; the counter keeps
            // several texts of one program apart.
            file = ::testing::TempDir() + "lighttext" + std::to_string(::getpid()) + "_" + std::to_string(text++) + ".glsl";
            std::ofstream(file) << s.text;
        } else if (file.find(".glsl") == std::string::npos) {
            file += std::string(".") + (s.stage == 0 ? "vert" : s.stage == 1 ? "frag" : s.stage == 2 ? "geom"
                                        : s.stage == 3 ? "tessc" : "tesse");
        }
        ASSERT_TRUE(fs::exists(file)) << file;
        units[s.stage].push_back(file);
    }
    for (const auto& [stage, files] : units) {
        // The stage is named outright because a ".glsl" suffix does not tell the validator which
        // one is meant.
        std::vector<std::string> args = {"-d", "-l", "-S", kStageName[stage]};
        args.insert(args.end(), files.begin(), files.end());
        std::string out;
        EXPECT_EQ(validate(args, &out), 0) << "stage " << stage << "\n" << out;
    }
    // Rebuilds the names given above from the same counter, so the two expressions must stay
    // alike.
    for (int i = 0; i < text; ++i)
        fs::remove(::testing::TempDir() + "lighttext" + std::to_string(::getpid()) + "_" + std::to_string(i) + ".glsl");
}

std::vector<LevelProgram> levelPrograms() {
    std::vector<LevelProgram> v;
    for (int level : {20, 21, 32})
        for (const auto& p : shadertest::programCases())
            if (level >= p.minLevel) v.push_back({level, p});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Table, GlslPrograms, ::testing::ValuesIn(levelPrograms()), [](const auto& info) {
    // The level is part of the name because the same program appears at several levels and test
    // names must be unique.
    return "GL" + std::to_string(info.param.level) + "_" + info.param.program.what;
});

}  // namespace
