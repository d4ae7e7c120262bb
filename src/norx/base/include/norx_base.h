// Norx_Base: the application base singleton. The host registers its application functions
// under numbers; the display library looks them up and calls those that exist.
#pragma once

#include <map>

class NxAppBase {
public:
    // An application function; the argument says why it is called.
    typedef int (*Func)(int);

    static NxAppBase* instance();

    // The function registered under number type, null when none.
    Func function(int type) const;

    // Registers f under type (null removes it); returns the function registered before.
    Func setFunction(int type, Func f);
    // Removes every registration.
    void clearFunctions();

private:
    NxAppBase() = default;
    std::map<int, Func> funcs_;
};
