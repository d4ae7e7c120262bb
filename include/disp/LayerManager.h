// Off-screen layers of colour-ID picking, owned by the private display variables.
#pragma once
#include "disp/api.h"

class DISP_API LayerManager {
public:
    LayerManager();
    virtual ~LayerManager();
    // Frees the GL objects of the layers; the object stays usable.
    virtual void release();
};
