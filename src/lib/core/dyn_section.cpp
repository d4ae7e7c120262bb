#include "disp/DynSection.h"

DynSection::DynSection() = default;
DynSection::~DynSection() = default;
