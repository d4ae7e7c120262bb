// Installer of the HP-GL/2 plot file device.
#include "disp/QmDispVars.h"
#include "disp/devices.h"

i32 diHpglDevInstall() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    t.kind = kDspDevHpgl;
    // Not built yet: the device's own entries; every slot keeps what the previous device
    // left there.
    return 0;
}
