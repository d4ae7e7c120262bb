// What the pieces of the shader layer share: the process-wide caches, the source of each
// stage a program is built from, and the lighting and utility module tables.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "PkDi/GLSLProgram.h"
#include "PkDi/Shader.h"

namespace PkDi {

class Material;

// One stage a program links: read from a file (path, without the suffix unless it holds
// ".glsl") or compiled from text.
struct StageSource {
    int stage;
    std::string path;
    std::string text;
    bool fromText() const { return path.empty(); }
};

// The shaders folder ("shaders" found on the support path, else the name itself) in a
// buffer of size characters.
std::string shdrResolveFolder(size_t size);

// The GL level whose folder the sources are read from (fixed by the first path asked for),
// and the path of a source in the folder of any level.
int shdrSourceLevel();
std::string shdrSourcePathAt(int level, const std::string& group, const std::string& stem);

// Makes the entity shader of the kind current (built and cached on first use); failures
// are dropped.
void diShdrSelect(int kind);
// Makes the kind's object of the cache current: the cached one, or one from make that is
// cached once its first Use succeeded (else deleted, and the failure passes on). Throws
// LU::LuException(what, where, line) when make knows no such kind.
void shdrUseCached(std::unordered_map<int, Shader*>& cache, int kind, Shader* (*make)(int), const char* what,
                   const char* where, int line);

// Programs by shader name; owned.
std::unordered_map<std::string, GLSLProgram*>& shdrProgramCache();
// Entity shader objects by kind; owned.
std::unordered_map<int, Shader*>& shdrEntityCache();
// Analysis shader objects by kind; owned.
std::unordered_map<int, Shader*>& shdrAnalysisCache();
// Material copies by face id; owned.
std::unordered_map<int, Material*>& shdrMaterialCache();

// The paths below lie in the folder of the given level (shdrSourceLevel() when building).
//
// The file (stem and stage) of utility module id at this moment: the clipping and echo
// variants chosen by vendor, level and settings. Stage -1 for an id of 15 or more.
StageSource shdrUtilSource(int id, int level);
// The stages a lighting model adds, in order, with the light text generated from the
// display state's lights as they are now. Empty for -1 and models of 6 or more.
std::vector<StageSource> shdrLightStages(int model, int level);
// Every stage a kind's program is built from, as Create builds it (own stages, utility
// modules, lighting model), for checks of the sources.
std::vector<StageSource> shdrProgramStages(const Shader& shader, int level);

}  // namespace PkDi
