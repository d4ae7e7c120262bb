// Render-texture echo: hides the fragments that the echo's depth layers cover.
//   bool QmRTEchoHidden(): true when qmuRTEcho is on and a layer's depth at this pixel lies
//   in front of the fragment (qmuDepthNMap) while its base depth (qmuDepthBaseNMap) does not;
//   with qmuRTEchoCombine 2 (profile sections) every layer must cover it.
//   void QmRTEcho(): discards hidden fragments.
// Uniforms: qmuRTEcho, qmuRTEchoCombine, qmuDynSectClpdMode (ints), qmuWidth, qmuHeight
// (window size in pixels), samplers qmuDepth1Map .. qmuDepth6Map, qmuDepthBase1Map ..
// qmuDepthBase6Map.

uniform int qmuRTEcho;
uniform int qmuRTEchoCombine;
uniform int qmuDynSectClpdMode;
uniform float qmuWidth;
uniform float qmuHeight;
uniform sampler2D qmuDepth1Map;
uniform sampler2D qmuDepth2Map;
uniform sampler2D qmuDepth3Map;
uniform sampler2D qmuDepth4Map;
uniform sampler2D qmuDepth5Map;
uniform sampler2D qmuDepth6Map;
uniform sampler2D qmuDepthBase1Map;
uniform sampler2D qmuDepthBase2Map;
uniform sampler2D qmuDepthBase3Map;
uniform sampler2D qmuDepthBase4Map;
uniform sampler2D qmuDepthBase5Map;
uniform sampler2D qmuDepthBase6Map;

float QmRTECover(sampler2D layer, sampler2D base, vec2 uv, float z)
{
    float d = QM_TEXTURE2D(layer, uv).r;
    float b = QM_TEXTURE2D(base, uv).r;
    return d < z && b >= z ? 1.0 : 0.0;
}

bool QmRTEchoHidden()
{
    if (qmuRTEcho == 0) return false;
    vec2 uv = gl_FragCoord.xy / vec2(max(qmuWidth, 1.0), max(qmuHeight, 1.0));
    float z = gl_FragCoord.z;
    float n = QmRTECover(qmuDepth1Map, qmuDepthBase1Map, uv, z) + QmRTECover(qmuDepth2Map, qmuDepthBase2Map, uv, z) +
              QmRTECover(qmuDepth3Map, qmuDepthBase3Map, uv, z) + QmRTECover(qmuDepth4Map, qmuDepthBase4Map, uv, z) +
              QmRTECover(qmuDepth5Map, qmuDepthBase5Map, uv, z) + QmRTECover(qmuDepth6Map, qmuDepthBase6Map, uv, z);
    if (qmuRTEchoCombine == 2) return n >= 6.0 && qmuDynSectClpdMode >= 0;
    return n > 0.0;
}

void QmRTEcho()
{
    if (QmRTEchoHidden()) discard;
}
