#include "locale_c.h"

#include <locale.h>

namespace norx {
namespace {
locale_t cLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
    return loc;
}

// Switches this thread to the C locale for the lifetime of the object.
struct CLocaleScope {
    locale_t old = nullptr;
    CLocaleScope() {
        if (locale_t c = cLocale()) old = uselocale(c);
    }
    ~CLocaleScope() {
        if (old) uselocale(old);
    }
};
}  // namespace

int vformatC(char* buf, size_t size, const char* fmt, va_list ap) {
    CLocaleScope scope;
    return std::vsnprintf(buf, size, fmt, ap);
}

int vprintC(FILE* f, const char* fmt, va_list ap) {
    CLocaleScope scope;
    return std::vfprintf(f, fmt, ap);
}
}  // namespace norx
