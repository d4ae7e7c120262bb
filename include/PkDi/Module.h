// The root of the rendering object layer: the module-wide services.
#pragma once
#include "disp/api.h"

namespace PkDi {

class ModuleLog;
class BufferManager;
class MaterialManager;
class SceneManager;

class DISP_API Module {
public:
    // Creates each service that is still missing: journal, fallback registry, materials,
    // scene. Always true.
    static bool init();
    // Deletes the services in the same order.
    static void release();

    static ModuleLog& log();
    static MaterialManager& matMan();
    static SceneManager& sceneMan();
    // The registry of the current context's group; without a current context a warning and
    // the module-wide registry.
    static BufferManager& bufMan();

    static bool started() { return _moduleLog != nullptr; }

    Module& operator=(const Module&) { return *this; }
    Module& operator=(Module&&) { return *this; }

private:
    static ModuleLog* _moduleLog;
    static BufferManager* _bufferManager;
    static MaterialManager* _materialManager;
    static SceneManager* _sceneManager;
    friend struct ModuleProbe;
};

}  // namespace PkDi
