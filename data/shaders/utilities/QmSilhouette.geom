// Silhouette edges of triangles with their neighbours (geometry stage).
//   bool QmSilhouetteEdge(vec3 n0, vec3 n1): true when one face looks at the eye and the
//   other away (eye-space normals), so the shared edge is on the outline.
//   void QmSilhouetteEmit(vec4 a, vec4 b): emits the edge a-b (clip coordinates) as a line.

bool QmSilhouetteEdge(vec3 n0, vec3 n1)
{
    return (n0.z > 0.0) != (n1.z > 0.0);
}

void QmSilhouetteEmit(vec4 a, vec4 b)
{
    gl_Position = a;
    EmitVertex();
    gl_Position = b;
    EmitVertex();
    EndPrimitive();
}
