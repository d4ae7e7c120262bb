// Internal pieces the setters share with the shader base class.
#pragma once
#include <functional>

#include "disp/types.h"

namespace PkDi {
class GLSLProgram;
class UniformKey;
// Receives one clip value: an int, or a plane when plane is not null.
using ClipValueSink = std::function<void(const UniformKey& key, int value, const _Dplanef* plane)>;
}  // namespace PkDi

// The program the setters send to: the one applied last, while a shader is on at GL level
// 20 and above; null otherwise.
PkDi::GLSLProgram* diShdrInUse();
// The section clip values of the display state, in the order they are sent.
void diShdrClipPlaneValues(const PkDi::ClipValueSink& send);
