// Facet edges of a triangle (geometry stage).
//   vec3 QmFacetEdgeDist(vec2 s0, vec2 s1, vec2 s2, int corner): the distances in pixels of
//   corner 0, 1 or 2 (window coordinates s0..s2) to the three edges opposite each corner; a
//   fragment shader that receives them interpolated draws an edge where the smallest is
//   below the line half width.

vec3 QmFacetEdgeDist(vec2 s0, vec2 s1, vec2 s2, int corner)
{
    vec2 e0 = s2 - s1;
    vec2 e1 = s2 - s0;
    vec2 e2 = s1 - s0;
    float area = abs(e1.x * e2.y - e1.y * e2.x);
    vec3 h = vec3(area / length(e0), area / length(e1), area / length(e2));
    if (corner == 0) return vec3(h.x, 0.0, 0.0);
    if (corner == 1) return vec3(0.0, h.y, 0.0);
    return vec3(0.0, 0.0, h.z);
}
