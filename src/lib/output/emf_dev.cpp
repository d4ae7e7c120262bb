// Installer of the EMF metafile and printer device.
#include "disp/QmDispVars.h"
#include "disp/devices.h"

i32 diEmfDevInstall() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    t.kind = kDspDevEmf;
    // Not built yet: the device's own entries; every slot keeps what the previous device
    // left there.
    return 0;
}
