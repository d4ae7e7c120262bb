uniform int qmuInt;
uniform float qmuFloat;
uniform vec3 qmuVec3;
uniform vec4 qmuVec4;
uniform vec4 qmuColor;
uniform bool qmuBool;
uniform ivec2 qmuIvec2;
uniform int qmuInts[3];
uniform float qmuFloats[2];
uniform vec2 qmuVec2s[2];
uniform sampler2D qmuTex2D;
uniform sampler3D qmuTex3D;

void main()
{
    float s = float(qmuInt) + qmuFloat + qmuVec3.x + qmuVec4.w + qmuColor.w + float(qmuIvec2.y) +
              float(qmuInts[0] + qmuInts[2]) + qmuFloats[1] + qmuVec2s[1].y;
    vec4 t = QM_TEXTURE2D(qmuTex2D, vec2(0.5)) + QM_TEXTURE3D(qmuTex3D, vec3(0.5));
    QM_FRAG_COLOR = qmuBool ? t * s : t;
}
