// The rendering module root and its start and stop.
#include "PkDi/Module.h"

#include "PkDi/BufferManager.h"
#include "PkDi/Context.h"
#include "PkDi/Material.h"
#include "PkDi/ModuleLog.h"
#include "PkDi/SceneManager.h"
#include "disp/shaders.h"

namespace PkDi {

// Holds the objects shared by the rendering module, starts and stops them, and registers
// materials. init() must run before log(), matMan() or sceneMan(), which dereference their
// pointers unchecked. bufMan() prefers the manager of the current context's group to the module's
// own.
ModuleLog* Module::_moduleLog = nullptr;
BufferManager* Module::_bufferManager = nullptr;
MaterialManager* Module::_materialManager = nullptr;
SceneManager* Module::_sceneManager = nullptr;

bool Module::init() {
    // Only what is missing is made, so a repeated init() keeps the existing objects.
    if (!_moduleLog) _moduleLog = new ModuleLog;
    if (!_bufferManager) _bufferManager = new BufferManager;
    if (!_materialManager) _materialManager = new MaterialManager;
    if (!_sceneManager) _sceneManager = new SceneManager;
    return true;
}

void Module::release() {
    delete _moduleLog;
    // Each pointer is cleared after its delete, so a second release() does nothing and init() can
    // start afresh.
    _moduleLog = nullptr;
    delete _bufferManager;
    _bufferManager = nullptr;
    delete _materialManager;
    _materialManager = nullptr;
    delete _sceneManager;
    _sceneManager = nullptr;
}

ModuleLog& Module::log() { return *_moduleLog; }
MaterialManager& Module::matMan() { return *_materialManager; }
SceneManager& Module::sceneMan() { return *_sceneManager; }

BufferManager& Module::bufMan() {
    const Context* c = Context::currentContext();
    if (c && c->resource()) return *c->resource()->bufMan();
    if (_moduleLog) _moduleLog->warning("%s", "current context is null");
    return *_bufferManager;
}

// On true the registry owns the material and deletes it when cleared; on false it stays with the
// caller.
bool diMaterialRegister(const char* name, Material* m) {
    if (!Module::started()) return false;
    MaterialManager& registry = Module::matMan();
    if (name && !m) {
        Module::log().error("%s", "the material can not be null");
        return false;
    }
    registry.insert(name, m);   // logs a null name
    if (!name) return false;
    // insert() reports nothing, so the lookup tells whether m was kept. Registering the same
    // object again under its name also succeeds.
    if (registry.find(name) == m) return true;
    // The name keeps its first object; this one stays the caller's.
    Module::log().error("the material %s is already registered", name);
    return false;
}

}  // namespace PkDi

// Here 1 means success.
i32 diModInit() { return PkDi::Module::init() ? 1 : 0; }

void diModExit() { PkDi::Module::release(); }
