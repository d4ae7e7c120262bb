// A composite set: one member set of each kind of element, drawn by pass with one call.
#pragma once
#include <memory>

#include "PkDi/VertexBuffer.h"
#include "disp/records.h"

namespace PkDi {

class FaceSetVBO;
class LineSetVBO;
class ShEdgeSetVBO;
class EdgeSetVBO;
class CutSetVBO;
class ArcSetVBO;
class PointSetVBO;
class TriagSetVBO;
class ImageSetVBO;

class DISP_API SetVBO : public VertexBuffer {
public:
    // Makes every member with arg; an allocation failure on the way propagates, with the
    // members made so far released.
    explicit SetVBO(int arg);
    ~SetVBO() override;
    SetVBO(const SetVBO&) = delete;
    SetVBO& operator=(const SetVBO&) = delete;

    // The members draw in the pass they belong to; 0 when one of them answers 0.
    int draw() override;
    // Uploads line, face, edge, shaded-edge, cut and point members, in that order.
    void load();

    void addFace(int a, int b, int c, const DtriSet* rec);
    void addLine3(const Dline3Rec* rec);
    void addLine2(const Dline2Rec* rec);
    void addShEdge(int key, const DtriEdgeRec* rec);
    void addEdge(const DwireAt* at, int count, const float* xyz);
    void addCut(const DwireAt* at, int count, const double* v);
    void addPoint3(const Dpoint3Rec* rec);
    void addArc3(const Darc3Rec* rec);
    void addCircle(const Dcircle2Rec* rec);
    void addTriag(const Dtriag2Rec* rec);
    void addImage(const DtexQuad3Rec* rec);

    void setWireThruFace(int on) { wireThruFace_ = on; }
    int wireThruFace() const { return wireThruFace_; }

    FaceSetVBO* faces() const { return face_.get(); }
    LineSetVBO* lines() const { return line_.get(); }
    ShEdgeSetVBO* shEdges() const { return shEdge_.get(); }
    EdgeSetVBO* edges() const { return edge_.get(); }
    CutSetVBO* cuts() const { return cut_.get(); }
    ArcSetVBO* arcs() const { return arc_.get(); }
    PointSetVBO* points() const { return point_.get(); }
    TriagSetVBO* triags() const { return triag_.get(); }
    ImageSetVBO* images() const { return image_.get(); }

private:
    void release();
    int drawWire();

    std::unique_ptr<FaceSetVBO> face_;
    std::unique_ptr<LineSetVBO> line_;
    std::unique_ptr<ShEdgeSetVBO> shEdge_;
    std::unique_ptr<EdgeSetVBO> edge_;
    std::unique_ptr<CutSetVBO> cut_;
    std::unique_ptr<ArcSetVBO> arc_;
    std::unique_ptr<PointSetVBO> point_;
    std::unique_ptr<TriagSetVBO> triag_;
    std::unique_ptr<ImageSetVBO> image_;
    int wireThruFace_ = 0;
};

}  // namespace PkDi
