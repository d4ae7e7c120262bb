// Edges and curves: clipped by the section; with a clipped-section mode the cut-away part is
// drawn faded instead of removed.
QM_VARYING_IN vec3 qmvWorld;
uniform vec3 qmuColor;
uniform int qmuDspSectClpdMode;
void QmClip(in vec3 wcVertex);
bool QmClipped(in vec3 wcVertex);

void main()
{
    float a = 1.0;
    if (qmuDspSectClpdMode != 0) {
        if (QmClipped(qmvWorld)) a = 0.3;
    } else {
        QmClip(qmvWorld);
    }
    QM_FRAG_COLOR = vec4(qmuColor, a);
}
