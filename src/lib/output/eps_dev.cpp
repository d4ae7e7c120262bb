// Installer of the EPS plot file device.
#include "disp/QmDispVars.h"
#include "disp/devices.h"

i32 diEpsDevInstall() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    t.kind = kDspDevEps;
    // Not built yet: the device's own entries; every slot keeps what the previous device
    // left there.
    return 0;
}
