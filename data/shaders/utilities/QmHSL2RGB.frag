// Colour conversion for analysis and material shaders.
//   vec3 QmHSL2RGB(vec3 hsl): hue, saturation and lightness in 0..1 to red, green, blue.

float QmHue2RGB(float p, float q, float t)
{
    if (t < 0.0) t += 1.0;
    if (t > 1.0) t -= 1.0;
    if (t < 1.0 / 6.0) return p + (q - p) * 6.0 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

vec3 QmHSL2RGB(vec3 hsl)
{
    if (hsl.y <= 0.0) return vec3(hsl.z);
    float q = hsl.z < 0.5 ? hsl.z * (1.0 + hsl.y) : hsl.z + hsl.y - hsl.z * hsl.y;
    float p = 2.0 * hsl.z - q;
    return vec3(QmHue2RGB(p, q, hsl.x + 1.0 / 3.0), QmHue2RGB(p, q, hsl.x), QmHue2RGB(p, q, hsl.x - 1.0 / 3.0));
}
