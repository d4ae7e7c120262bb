// A read-back's pack alignment: set for the scope, the earlier value put back at its end.
#pragma once
#include <epoxy/gl.h>

class PackAlignment {
public:
    explicit PackAlignment(GLint alignment) {
        glGetIntegerv(GL_PACK_ALIGNMENT, &saved_);
        glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    }
    ~PackAlignment() { glPixelStorei(GL_PACK_ALIGNMENT, saved_); }
    PackAlignment(const PackAlignment&) = delete;
    PackAlignment& operator=(const PackAlignment&) = delete;

private:
    GLint saved_ = 4;
};
