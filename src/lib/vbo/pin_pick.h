// The pin-pick table, for the code and tests that look a key's pick buffer up.
#pragma once
#include "PkDi/PinVBO.h"

// The key's pick buffer, null when it has none.
PkDi::PinPickVBO* diVBOPinPickBuffer(int key);
