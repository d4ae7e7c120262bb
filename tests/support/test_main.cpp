// The GoogleTest main of every test program.
#include <cairo.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Mesa unloads its software driver when the last display goes; under the leak checker
    // that shows as lost memory of the driver's. Keeping the driver loaded hides nothing of
    // ours.
    const char* drivers[] = {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "swrast_dri.so"};
    for (const char* d : drivers)
        if (dlopen(d, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL)) break;
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // cairo keeps the fonts that metafile text was measured and drawn with in a cache of its
    // own until it is told to let them go.
    cairo_debug_reset_static_data();
    return result;
}

// Mesa's software driver keeps two buffers of every context that used feedback mode after
// the context is gone; tests that read vertex order back in feedback mode would otherwise
// fail the sanitizer build's leak check on the driver's own allocations.
extern "C" const char* __lsan_default_suppressions();
// The C library keeps the locale data it loads from $LOCPATH for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:__argz_add_sep\n"; }
