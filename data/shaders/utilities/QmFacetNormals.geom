// Facet normals (geometry stage).
//   vec3 QmFacetNormal(vec3 a, vec3 b, vec3 c): the unit normal of the triangle a, b, c
//   (counter-clockwise front); a zero vector for a degenerate triangle.

vec3 QmFacetNormal(vec3 a, vec3 b, vec3 c)
{
    vec3 n = cross(b - a, c - a);
    float l = length(n);
    return l > 0.0 ? n / l : vec3(0.0);
}
