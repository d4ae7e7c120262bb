// Arcs and circles tessellated at the view's angular step, and 2D triangle records.
#pragma once
#include "PkDi/WireVBO.h"
#include "disp/records.h"

namespace PkDi {

class DISP_API CircleVBO : public ArrayVBO {
public:
    CircleVBO(const _Dmatrix3* placement, double radius, bool filled);
    int draw() override;
    double step() const { return step_; }

protected:
    CircleVBO() = default;
    // Points of the sweep under m into the GL buffer; full circle when end - start is 2π.
    void tessellate(const _Dmatrix3* m, double start, double end);
    int drawBound() const;

    u8 filled_ = 0;
    double radius_ = 0.0;
    double step_ = 0.0;
};

class DISP_API ArcVBO : public CircleVBO {
public:
    ArcVBO(const _Dmatrix3* placement, double radius, double start, double end);
    explicit ArcVBO(const Dcircle2Rec* rec);
    explicit ArcVBO(const Darc3Rec* rec);
    int draw() override;

private:
    double start_ = 0.0;
    double end_ = 0.0;
    _Dmatrix3 place_ = {};
};

class DISP_API TriagVBO : public ArrayVBO {
public:
    explicit TriagVBO(const Dtriag2Rec* rec);
    int draw() override;

private:
    i32 mode_ = 0;
};

}  // namespace PkDi
