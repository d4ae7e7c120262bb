// Installer of the EPS plot file device.
#include "disp/QmDispVars.h"
#include "disp/devices.h"

i32 diEpsDevInstall() {
    DspDevTable& t = QmDispPubVars::get()->dev.dev;
    t.kind = kDspDevEps;
    // The device's own entries come with the device; until then every slot keeps what
    // the previous device left there.
    return 0;
}
