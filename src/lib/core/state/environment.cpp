/*
 * Keeps a pair of public and private display variables per named environment, plus a default pair
 * that stands in when no named one is current. Creating an environment copies the default pair,
 * gives the copy buffers of its own and registers its variables by name. Switching goes through
 * setCurrent, which also updates the file-level pointers that nameless lookups read without
 * touching the map. Removal moves the current and saved pointers off an environment before its
 * storage goes.
 */
#include "core/state/environment.h"
#include "core/state/current_vars.h"

#include <cctype>
#include <cstring>

#include "disp/env.h"

namespace {

// The part of a name that identifies its environment: everything before the last ".__".
std::string envKey(const std::string& s) {
    // "Part1.__2" and "PART1.__7" both give "part1"; only the last ".__" is cut, so "a.__1.__2"
    // gives "a.__1". The cast to unsigned char is needed because tolower is undefined for negative
    // char values.
    size_t p = s.rfind(".__");
    std::string k = p == std::string::npos ? s : s.substr(0, p);
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

// Registers the named analysis and material variables of an environment, in field order.
void registerVariables(DisplayEnvironment& e) {
    // The map stores addresses inside e.pub, so they hold just as long as that object lives. Only
    // create calls this, so the default environment has no names and variable() finds nothing
    // while it is current.
    DspAnalzVars& a = e.pub->analz;
    auto& v = e.vars;
    v["LgAnalzBands"] = &a.LgAnalzBands;
    v["LgAnalzZClr"] = &a.LgAnalzZClr;
    static const char* const clr[7] = {"LgAnalzClr1", "LgAnalzClr2", "LgAnalzClr3", "LgAnalzClr4",
                                       "LgAnalzClr5", "LgAnalzClr6", "LgAnalzClr7"};
    static const char* const show[7] = {"LgAnalzClrShow1", "LgAnalzClrShow2", "LgAnalzClrShow3",
                                        "LgAnalzClrShow4", "LgAnalzClrShow5", "LgAnalzClrShow6",
                                        "LgAnalzClrShow7"};
    for (int i = 0; i < 7; ++i) v[clr[i]] = &a.LgAnalzClr[i];
    for (int i = 0; i < 7; ++i) v[show[i]] = &a.LgAnalzClrShow[i];
// The field name doubles as the key, so the two cannot drift apart; lookups must spell it exactly,
// case included.
#define DISP_VAR(n) v[#n] = &a.n
    DISP_VAR(LgAnalZDir); DISP_VAR(LgAnalzLines); DISP_VAR(LgAnalzLite); DISP_VAR(LgAnalZNum);
    DISP_VAR(LgAnalzRainbow); DISP_VAR(LgAnalZRefl); DISP_VAR(LgAnalZRes); DISP_VAR(LgAnalzScale);
    DISP_VAR(LgAnalzTyp); DISP_VAR(LgAnalzVec); DISP_VAR(LgAnalZWidth); DISP_VAR(QgAnalzThkPrior);
    DISP_VAR(QgFaceAnalzTyp); DISP_VAR(LgAnalzCrtBln); DISP_VAR(LgMtlChkClr1); DISP_VAR(LgMtlChkClr2);
    DISP_VAR(LgMtlMrblClr1); DISP_VAR(LgMtlMrblClr2); DISP_VAR(LgMtlMetalColor);
    DISP_VAR(LgMtlMetalDiff); DISP_VAR(LgMtlMetalExpo); DISP_VAR(LgMtlMetalRefl);
    DISP_VAR(LgMtlMetalSClr); DISP_VAR(LgMtlMetalSpec); DISP_VAR(LgMtlWdClr1); DISP_VAR(LgMtlWdClr2);
    DISP_VAR(LgAnalzGauMax); DISP_VAR(LgAnalzMeanMax); DISP_VAR(LgAnalzDrf); DISP_VAR(LgAnalzAngle3);
    DISP_VAR(LgAnalzAngle4); DISP_VAR(LgAnalzAngle6); DISP_VAR(LgAnalzAngle7);
    DISP_VAR(LgAnalzRadMax); DISP_VAR(LgAnalzRadMin); DISP_VAR(LgAnalzXRot); DISP_VAR(LgAnalzYRot);
    DISP_VAR(QgAnalzThkMax); DISP_VAR(QgAnalzThkMin); DISP_VAR(LgMtlChrmRefl); DISP_VAR(LgMtlChkFreq);
    DISP_VAR(LgMtlGrntScl); DISP_VAR(LgMtlGrntNS); DISP_VAR(LgMtlMrblScl); DISP_VAR(LgMtlMetalRId);
    DISP_VAR(LgMtlMetalRuff); DISP_VAR(LgMtlMetalScale); DISP_VAR(LgMtlPstIdx); DISP_VAR(LgMtlPstRf);
    DISP_VAR(LgMtlWdFreq); DISP_VAR(LgMtlWdNsy); DISP_VAR(LgMtlWdLt); DISP_VAR(LgMtlWdDk);
    DISP_VAR(LgMtlWdGS); DISP_VAR(LgMtlWdScl); DISP_VAR(LgMtlWdGT);
#undef DISP_VAR
}

}  // namespace

bool EnvNameLess::operator()(const std::string& a, const std::string& b) const {
    return envKey(a) < envKey(b);
}

DisplayEnvironment::DisplayEnvironment() : pub(new QmDispPubVars), pri(new QmDispPriVars) {}

DisplayEnvironment::~DisplayEnvironment() {
    delete pub;
    delete pri;
}

QmDispPubVars* gDspCurPub = nullptr;

namespace {
// The current environment, for the lookups without a name that every entity call makes.
DisplayEnvironment* gCurrentEnv = nullptr;
}  // namespace

// The three pointers must change together, or nameless lookups and the manager would disagree on
// the environment. Null is passed only at destruction.
void EnvironmentManager::setCurrent(DisplayEnvironment* e) {
    current_ = e;
    gCurrentEnv = e;
    gDspCurPub = e ? e->pub : nullptr;
}

EnvironmentManager& EnvironmentManager::instance() {
    static EnvironmentManager mgr;
    return mgr;
}

EnvironmentManager::EnvironmentManager() : default_(new DisplayEnvironment) {
    // Must come before appInit: a nameless lookup made during it is then answered from
    // gCurrentEnv, where it would otherwise re-enter instance() while its static object is still
    // being built.
    setCurrent(default_.get());
    default_->pub->appInit();
    default_->pri->appInit();
}

EnvironmentManager::~EnvironmentManager() {
    default_->pub->appExit();
    // Environments still in the map at process exit are left alone: their targets may
    // name GL objects of a context that no longer exists.
    for (auto& kv : map_) kv.second.release();
    setCurrent(nullptr);
    saved_ = nullptr;
}

DisplayEnvironment* EnvironmentManager::find(const char* name) {
    if (!name) return nullptr;
    auto it = map_.find(name);
    return it == map_.end() ? nullptr : it->second.get();
}

void EnvironmentManager::create(const char* name) {
    // Names compare by envKey, so with "Part1" present a create for "PART1.__2" does nothing.
    if (!name || find(name)) return;
    auto env = std::make_unique<DisplayEnvironment>();
    DisplayEnvironment& d = *default_;
    *env->pub = *d.pub;
    *env->pri = *d.pri;
    // The copy must own nothing of the default environment's.
    env->pub->curVu = nullptr;
    // These must be null before docInit, because allocGrow keeps a buffer it finds, and both
    // environments would then free the same one. The capacities stay copied and serve docInit as
    // the new sizes.
    env->pub->win = nullptr;
    env->pub->grow.pts = nullptr;
    env->pub->grow.buf2 = nullptr;
    env->pub->sect.count = 0;
    std::memset(env->pri->hist, 0, sizeof env->pri->hist);
    env->pub->docInit();
    // The addresses stay good afterwards, since moving the unique_ptr into the map does not move
    // the variables.
    registerVariables(*env);
    map_.emplace(name, std::move(env));
}

void EnvironmentManager::remove(const char* name) {
    if (!name) return;
    auto it = map_.find(name);
    if (it == map_.end()) return;
    DisplayEnvironment* e = it->second.get();
    // Done before anything is freed, or gDspCurPub would point at deleted variables.
    if (current_ == e) setCurrent(default_.get());
    if (saved_ == e) saved_ = nullptr;
    e->pub->docExit();
    e->pri->docExit();
    map_.erase(it);
}

bool EnvironmentManager::rename(const char* oldName, const char* newName) {
    if (!oldName || !newName) return false;
    auto it = map_.find(oldName);
    // A new name that differs only in case or suffix matches the old entry itself, so such a
    // rename is refused.
    if (it == map_.end() || map_.find(newName) != map_.end()) return false;
    // Map keys cannot be edited in place, so the entry is taken out and inserted again; current_
    // and saved_ stay valid because the object does not move.
    std::unique_ptr<DisplayEnvironment> e = std::move(it->second);
    map_.erase(it);
    map_.emplace(newName, std::move(e));
    return true;
}

void EnvironmentManager::makeCurrent(const char* name) {
    DisplayEnvironment* e = find(name);
    setCurrent(e ? e : default_.get());
}

void EnvironmentManager::doneCurrent() {
    // Without a saved environment the current one stays: never leave none current.
    if (saved_) setCurrent(saved_);
}

void* EnvironmentManager::variable(const char* name) {
    if (!name) return nullptr;
    auto it = current_->vars.find(name);
    return it == current_->vars.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------------

QmDispPubVars* QmDispPubVars::get(const char* docName) {
    // The quick path for calls without a name. An unknown name falls back to the current
    // environment below, so the caller does not get null for it.
    if (!docName && gCurrentEnv) return gCurrentEnv->pub;
    EnvironmentManager& m = EnvironmentManager::instance();
    DisplayEnvironment* e = m.find(docName);
    return (e ? e : m.current())->pub;
}

QmDispPubVars* QmDispPubVars::gbl() { return EnvironmentManager::instance().defaultEnv()->pub; }

QmDispPriVars* QmDispPriVars::get(const char* docName) {
    if (!docName && gCurrentEnv) return gCurrentEnv->pri;
    EnvironmentManager& m = EnvironmentManager::instance();
    DisplayEnvironment* e = m.find(docName);
    return (e ? e : m.current())->pri;
}

void diEnvCreate(const char* name) { EnvironmentManager::instance().create(name); }
void diEnvDelete(const char* name) { EnvironmentManager::instance().remove(name); }
bool diEnvRename(const char* o, const char* n) { return EnvironmentManager::instance().rename(o, n); }
void diEnvMakeCurrent(const char* name) { EnvironmentManager::instance().makeCurrent(name); }
void diEnvSaveCurrent() { EnvironmentManager::instance().saveCurrent(); }
void diEnvDoneCurrent() { EnvironmentManager::instance().doneCurrent(); }

// Both lookups read the same map; the host asks for the type the name has.
i32* diEnvGetVariableI(const char* name) {
    return static_cast<i32*>(EnvironmentManager::instance().variable(name));
}

double* diEnvGetVariableD(const char* name) {
    return static_cast<double*>(EnvironmentManager::instance().variable(name));
}
