// The GoogleTest main of every test program.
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
    return RUN_ALL_TESTS();
}
