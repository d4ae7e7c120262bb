// Members that the display variables own, each carrying the copy rule that an environment
// copy needs, so that the variable sets copy member by member and a new member is copied by
// default. Each reads and writes like the plain pointer it holds.
#pragma once
#include <utility>

#include "disp/records.h"

class LayerManager;
namespace QM { namespace OSR { class RTColorF; class RTColor; class RTDepth; } }

// Deletes an object of the private variables (null does nothing), through a pointer of its own
// kind: the targets have no virtual destructor.
void dspDeleteOwned(QM::OSR::RTColorF* p);
void dspDeleteOwned(QM::OSR::RTColor* p);
void dspDeleteOwned(QM::OSR::RTDepth* p);
void dspDeleteOwned(LayerManager* p);

// The window record, owned by its set and freed by appExit / docExit. A copy takes the other
// record's contents into this set's own record when both exist; the record is never shared,
// which would free it twice.
class DspWinOwner {
public:
    DspWinOwner() = default;
    DspWinOwner(const DspWinOwner&) = delete;
    DspWinOwner& operator=(const DspWinOwner& o) {
        if (p_ && o.p_ && p_ != o.p_) *p_ = *o.p_;
        return *this;
    }
    DspWinOwner& operator=(DwinRec* p) {
        p_ = p;
        return *this;
    }
    operator DwinRec*() const { return p_; }
    DwinRec* operator->() const { return p_; }
    DwinRec& operator*() const { return *p_; }

private:
    DwinRec* p_ = nullptr;
};

// The active view: a record inside the window record of the same set. A copy points at the
// same view of this set's own record (at none without one); it keeps its view when only the
// other set has no record. Declared after the window record, whose copy runs first.
class DspViewRef {
public:
    explicit DspViewRef(const DspWinOwner* win) : win_(win) {}
    DspViewRef(const DspViewRef&) = delete;
    DspViewRef& operator=(const DspViewRef& o) {
        const DwinRec* own = *win_;
        const DwinRec* other = *o.win_;
        if (!own) p_ = nullptr;
        else if (other) p_ = o.p_ ? &(*win_)->views[o.p_ - other->views] : nullptr;
        return *this;
    }
    DspViewRef& operator=(DviewRec* p) {
        p_ = p;
        return *this;
    }
    operator DviewRec*() const { return p_; }
    DviewRec* operator->() const { return p_; }
    DviewRec& operator*() const { return *p_; }

private:
    const DspWinOwner* win_;
    DviewRec* p_ = nullptr;
};

// An object the private variables own (render targets, the layer manager). A copy leaves each
// set its own: sharing would delete it twice. A move deletes this set's object with
// dspDeleteOwned and takes the other's.
template <class T>
class DspOwnedPtr {
public:
    DspOwnedPtr() = default;
    DspOwnedPtr(const DspOwnedPtr&) = delete;
    DspOwnedPtr& operator=(const DspOwnedPtr&) { return *this; }
    DspOwnedPtr& operator=(DspOwnedPtr&& o) noexcept {
        if (this != &o) {
            dspDeleteOwned(p_);
            p_ = nullptr;
            std::swap(p_, o.p_);
        }
        return *this;
    }
    DspOwnedPtr& operator=(T* p) {
        p_ = p;
        return *this;
    }
    operator T*() const { return p_; }
    T* operator->() const { return p_; }

private:
    T* p_ = nullptr;
};
