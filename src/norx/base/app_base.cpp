/*
 * Keeps the host's functions in one shared map from number to function, where setting null erases
 * the entry and looking up a missing number gives null.
 */
#include "norx_base.h"

NxAppBase* NxAppBase::instance() {
    static NxAppBase base;
    return &base;
}

NxAppBase::Func NxAppBase::function(int type) const {
    auto it = funcs_.find(type);
    return it == funcs_.end() ? nullptr : it->second;
}

NxAppBase::Func NxAppBase::setFunction(int type, Func f) {
    Func prev = function(type);
    if (f)
        funcs_[type] = f;
    else
        funcs_.erase(type);
    return prev;
}

void NxAppBase::clearFunctions() { funcs_.clear(); }
