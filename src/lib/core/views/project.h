// Software projection of object points to device pixels in the current view, shared by the
// device-independent entity functions, the box checks and the device entries.
#pragma once
#include "disp/QmDispVars.h"

// The twelve values of the view pipe (object to the current view's frame), rows of four.
inline double (*viewPipe(QmDispPubVars* pv))[4] { return pv->proj.pipe.m; }

class DevProj {
public:
    explicit DevProj(QmDispPubVars* pv)
        : m_(viewPipe(pv)), persp_(&pv->proj.perspFactor) {
        if (const DviewRec* v = pv->curVu) {
            perspective_ = v->perspective != 0;
            eye_ = v->eye;
            sx_ = v->sx;
            sy_ = v->sy;
            cx_ = v->cx;
            cy_ = v->cy;
        }
    }

    // out = device (x, y) of the object point; a perspective view stores its factor.
    void operator()(double x, double y, double z, float* out) const {
        float X = static_cast<float>(m_[0][0] * x + m_[0][1] * y + m_[0][2] * z + m_[0][3]);
        float Y = static_cast<float>(m_[1][0] * x + m_[1][1] * y + m_[1][2] * z + m_[1][3]);
        if (perspective_) {
            const float Z = static_cast<float>(m_[2][0] * x + m_[2][1] * y + m_[2][2] * z + m_[2][3]);
            float d = eye_ - Z;
            // A point at or behind the eye is thrown far out rather than dropped.
            if (d < 1e-12f) d = 1e-12f;
            const float f = eye_ / d;
            *persp_ = f;
            X *= f;
            Y *= f;
        }
        out[0] = sx_ * X + cx_;
        out[1] = cy_ - sy_ * Y;
    }
    void operator()(const float* p, float* out) const { (*this)(p[0], p[1], p[2], out); }
    void operator()(const double* p, float* out) const { (*this)(p[0], p[1], p[2], out); }
    void pt2(double x, double y, float* out) const { (*this)(x, y, 0.0, out); }

private:
    const double (*m_)[4];
    float* persp_;
    bool perspective_ = false;
    float eye_ = 0, sx_ = 1, sy_ = 1, cx_ = 0, cy_ = 0;
};
