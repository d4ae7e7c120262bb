// Textured 3D quads: the lit colour combined with the colour map by the texture mode.
QM_VARYING_IN vec3 qmvWorld;
QM_VARYING_IN vec3 qmvEcNormalK;
QM_VARYING_IN vec2 qmvTexCoord;
uniform sampler2D qmuColorMap;
uniform int qmuTextureType;
vec4 QmTexEnv(in vec4 c, in vec4 t, in int mode)
{
    // The fixed-function environment modes: 0 and 2 decal, 1 blend, 3 modulate, 4 replace, 5 add.
    if (mode == 3) return c * t;
    if (mode == 4) return t;
    if (mode == 5) return vec4(clamp(c.rgb + t.rgb, 0.0, 1.0), c.a * t.a);
    if (mode == 1) return vec4(mix(c.rgb, vec3(1.0), t.rgb), c.a * t.a);
    return vec4(mix(c.rgb, t.rgb, t.a), c.a);
}
vec4 QmLightColor();
void QmClip(in vec3 wcVertex);

void main()
{
    QmClip(qmvWorld);
    QM_FRAG_COLOR = QmTexEnv(QmLightColor(), QM_TEXTURE2D(qmuColorMap, qmvTexCoord), qmuTextureType);
}
