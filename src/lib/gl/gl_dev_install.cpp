// Installer of the OpenGL screen device.
#include "disp/QmDispVars.h"
#include "disp/devices.h"

i32 diGLDevInstall() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    t.kind = kDspDevScreen;
    // The device's own entries come with the device; until then every slot keeps what
    // the previous device left there.
    return 0;
}
