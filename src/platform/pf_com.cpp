// COM on the calling thread and the management query of the video controllers.
#include <EGL/egl.h>

#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "pf_state.h"
#include "platform/com.h"
#include "platform/wgl.h"

const CLSID CLSID_WbemLocator = {0x4590f811, 0x1d3a, 0x11d0, {0x89, 0x1f, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24}};
const IID IID_IWbemLocator = {0xdc12a687, 0x737f, 0x11cf, {0x88, 0x4d, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24}};

namespace {

// Number of successful CoInitializeEx calls on this thread not yet balanced by CoUninitialize.
// Zero makes CoInitializeSecurity and CoCreateInstance answer CO_E_NOTINITIALIZED.
thread_local int tDepth = 0;
// Has meaning only while tDepth is above zero, so CoUninitialize and resetCom need not clear it.
thread_local DWORD tModel = 0;
bool gSecuritySet = false;
// Raised and lowered by the constructor and destructor of Object. resetCom leaves it alone, so a
// reference still held stays visible in PfComLiveObjects.
int gLiveObjects = 0;

// ---------------------------------------------------------------------------------------------
// UTF-8 and UTF-16

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 gives C3 A9: the top bits 0xE9 >> 6 = 3 go into the lead byte, the low six bits
        // 0x29 into the second.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC gives E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // The lead byte has room for three bits, which is enough because toUtf8 passes nothing
        // above 0x10FFFF.
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Unpaired surrogates become U+FFFD.
std::string toUtf8(const char16_t* s, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        uint32_t c = s[i];
        // The bound on i + 1 comes before the read of s[i + 1], so a high surrogate in last place
        // falls through to the replacement below.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            // D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

// Malformed bytes become U+FFFD.
std::u16string toUtf16(const char* text) {
    std::u16string out;
    // A null text is read as an empty one.
    const auto* s = reinterpret_cast<const unsigned char*>(text ? text : "");
    while (*s) {
        // Stays U+FFFD with no bytes to follow when the lead byte fits none of the patterns, such
        // as a stray continuation byte.
        uint32_t cp = 0xFFFD;
        int more = 0;
        if (*s < 0x80) {
            cp = *s;
        } else if ((*s & 0xE0) == 0xC0) {
            cp = *s & 0x1F;
            more = 1;
        } else if ((*s & 0xF0) == 0xE0) {
            cp = *s & 0x0F;
            more = 2;
        } else if ((*s & 0xF8) == 0xF0) {
            cp = *s & 0x07;
            more = 3;
        }
        ++s;
        // The terminating zero is no continuation byte, so a sequence cut short by the end of the
        // text stops here without stepping past it. On a break s stays on the offending byte,
        // which is then decoded afresh: C3 41 gives U+FFFD and then "A".
        for (int k = 0; k < more; ++k, ++s) {
            if ((*s & 0xC0) != 0x80) {
                cp = 0xFFFD;
                break;
            }
            cp = cp << 6 | (*s & 0x3F);
        }
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) cp = 0xFFFD;
        if (cp >= 0x10000) {
            // The reverse of the pairing in toUtf8: 0x1F600 less 0x10000 is 0xF600, whose upper
            // ten bits 0x3D give D83D and lower ten bits 0x200 give DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

size_t length16(const char16_t* s) {
    size_t n = 0;
    while (s && s[n]) ++n;
    return n;
}

// Names of the class are compared without regard to letter case, as the query service does.
bool sameName(const std::string& a, const std::string& b) {
    // Only ASCII letters are folded, so case never changes the length, and bytes of longer UTF-8
    // sequences must match exactly.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

// A null text has length zero and gives an empty string, so callers may pass names and queries on
// unchecked.
std::string utf8Of(const char16_t* s) { return toUtf8(s, length16(s)); }

// ---------------------------------------------------------------------------------------------
// Controllers and their properties

struct Prop {
    // Missing makes ClassObject::Get answer WBEM_E_NOT_FOUND, while Null is found and succeeds
    // with VT_NULL. Missing is the default, which PfSetVideoMissing relies on when it passes
    // Prop{}.
    enum Kind { Missing, Null, Int, Text } kind = Missing;
    // Read for Int only, as text is for Text only.
    uint32_t value = 0;
    std::u16string text;
};
using Props = std::vector<std::pair<std::string, Prop>>;

// Keyed by controller index and then by property name. ExecQuery copies the settings into its
// rows, so a later change shows up in the next query and not in objects already handed out.
std::map<int, std::map<std::string, Prop>>& overrides() {
    static std::map<int, std::map<std::string, Prop>> m;
    return m;
}

Prop textProp(const char* utf8) {
    Prop p;
    p.kind = Prop::Text;
    p.text = toUtf16(utf8);
    return p;
}
Prop intProp(uint32_t v) {
    Prop p;
    p.kind = Prop::Int;
    p.value = v;
    return p;
}
Prop nullProp() {
    Prop p;
    p.kind = Prop::Null;
    return p;
}

// A text of the current GL context, null without one.
const char* glText(unsigned int name) {
    if (!wglGetCurrentContext()) return nullptr;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up once, on the first call that finds a current context, and kept for the life of the
    // process.
    static GetString get = reinterpret_cast<GetString>(eglGetProcAddress("glGetString"));
    return get ? reinterpret_cast<const char*>(get(name)) : nullptr;
}

// Builds the default row and then lays the settings of this index over it. Settings for an index
// without a display device are kept but reach no row.
Props controller(int index, const DISPLAY_DEVICEA& device) {
    const pf::Screen& s = pf::screen();
    const char* renderer = glText(0x1F01);   // GL_RENDERER
    const char* version = glText(0x1F02);    // GL_VERSION
    // Without a GL context the name falls back to the device string and the driver version becomes
    // Null.
    Props props = {{"Name", textProp(renderer ? renderer : device.deviceString)},
                   {"DriverDate", nullProp()},
                   {"DriverVersion", version ? textProp(version) : nullProp()},
                   {"AdapterRAM", nullProp()},
                   {"CurrentBitsPerPixel", intProp(32)},
                   {"CurrentHorizontalResolution", intProp(static_cast<uint32_t>(s.width))},
                   {"CurrentVerticalResolution", intProp(static_cast<uint32_t>(s.height))}};
    auto it = overrides().find(index);
    if (it == overrides().end()) return props;
    for (const auto& [name, value] : it->second) {
        bool found = false;
        for (auto& p : props)
            if (sameName(p.first, name)) {
                // A Missing setting replaces the default in place too, and that is how a default
                // property gets hidden.
                p.second = value;
                found = true;
            }
        if (!found) props.emplace_back(name, value);
    }
    return props;
}

void setProp(int controller, const char* property, const Prop& p) {
    if (controller < 0 || !property) return;
    // One entry per name whatever its letter case, so that the last setting holds.
    auto& m = overrides()[controller];
    // erase returns the following element, so the iterator stays valid. Setting "NAME" after
    // "Name" removes the older entry first; otherwise both would be applied in map order,
    // whichever was set last.
    for (auto it = m.begin(); it != m.end();)
        it = sameName(it->first, property) ? m.erase(it) : std::next(it);
    m[property] = p;
}

// ---------------------------------------------------------------------------------------------
// Objects

template <class Base>
class Object : public Base {
public:
    // The count starts at one, so whoever receives a new object owns a reference and must call
    // Release once for it.
    Object() { ++gLiveObjects; }
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override {
        // The count is copied because refs_ no longer exists once the object has deleted itself.
        ULONG n = --refs_;
        if (n == 0) delete this;
        return n;
    }

protected:
    // Being virtual, it lets the delete in Release destroy the members of the derived classes as
    // well.
    ~Object() override { --gLiveObjects; }

private:
    ULONG refs_ = 1;
};

// One controller as a row of properties. It owns its copy, so it outlives the enumerator that made
// it.
class ClassObject : public Object<IWbemClassObject> {
public:
    explicit ClassObject(Props props) : props_(std::move(props)) {}
    HRESULT Get(const char16_t* name, long, VARIANT* value, long* type, long* flavor) override {
        // The outputs are set before anything can fail. The variant is overwritten without being
        // freed, so the caller must have cleared a string it still held.
        if (type) *type = 0;
        if (flavor) *flavor = 0;
        if (value) VariantInit(value);
        int32_t code = 0;
        if (pf::failing(PfStep::Get, &code)) return code;
        if (!name) return E_INVALIDARG;
        const std::string n = utf8Of(name);
        for (const auto& p : props_) {
            if (!sameName(p.first, n)) continue;
            if (p.second.kind == Prop::Missing) return WBEM_E_NOT_FOUND;
            // A null value asks only whether the property exists.
            if (!value) return S_OK;
            if (p.second.kind == Prop::Null) {
                value->vt = VT_NULL;
            } else if (p.second.kind == Prop::Int) {
                // Unsigned 32-bit properties come as signed 32-bit variants.
                value->vt = VT_I4;
                // The bits are stored unchanged, so 3221225472 reads as -1073741824 through the
                // signed member, and callers must convert back to unsigned.
                value->ulVal = p.second.value;
            } else {
                value->vt = VT_BSTR;
                // The string belongs to the caller, who frees it with VariantClear.
                value->bstrVal = SysAllocString(p.second.text.c_str());
                if (!value->bstrVal) {
                    value->vt = VT_EMPTY;
                    return E_OUTOFMEMORY;
                }
            }
            return S_OK;
        }
        return WBEM_E_NOT_FOUND;
    }

private:
    Props props_;
};

// A forward-only walk over the rows ExecQuery collected. The timeout of Next is ignored because
// the rows are already there.
class Enumerator : public Object<IEnumWbemClassObject> {
public:
    explicit Enumerator(std::vector<Props> rows) : rows_(std::move(rows)) {}
    HRESULT Next(long, ULONG count, IWbemClassObject** objects, ULONG* returned) override {
        if (!objects || !returned) return E_INVALIDARG;
        *returned = 0;
        if (count > 0) objects[0] = nullptr;
        int32_t code = 0;
        // A failure leaves next_ where it was, so a repeated call still gets the same row.
        if (pf::failing(PfStep::Next, &code)) return code;
        while (*returned < count && next_ < rows_.size()) objects[(*returned)++] = new ClassObject(rows_[next_++]);
        // With three rows and a count of two, the first call gives two objects and S_OK, the
        // second gives one and WBEM_S_FALSE, the third none and WBEM_S_FALSE. Callers must go by
        // the returned count.
        return *returned == count ? S_OK : WBEM_S_FALSE;
    }

private:
    std::vector<Props> rows_;
    size_t next_ = 0;
};

class Services : public Object<IWbemServices> {
public:
    HRESULT ExecQuery(BSTR language, BSTR query, long, IWbemContext*, IEnumWbemClassObject** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        int32_t code = 0;
        if (pf::failing(PfStep::ExecQuery, &code)) return code;
        if (!sameName(utf8Of(language), "WQL")) return WBEM_E_INVALID_QUERY_TYPE;
        // Letter case may differ, but spacing may not, and a column list or a WHERE clause is
        // refused.
        if (!sameName(utf8Of(query), "SELECT * FROM Win32_VideoController")) return WBEM_E_INVALID_QUERY;
        std::vector<Props> rows;
        const auto& devices = pf::displayDevices();
        // The position in the device list is the controller number that the PfSetVideo functions
        // take.
        for (size_t i = 0; i < devices.size(); ++i) rows.push_back(controller(static_cast<int>(i), devices[i]));
        *result = new Enumerator(std::move(rows));
        return S_OK;
    }
};

class Locator : public Object<IWbemLocator> {
public:
    HRESULT ConnectServer(BSTR ns, BSTR, BSTR, BSTR, long, BSTR, IWbemContext*, IWbemServices** services) override {
        if (!services) return E_POINTER;
        *services = nullptr;
        int32_t code = 0;
        if (pf::failing(PfStep::ConnectServer, &code)) return code;
        // The namespace is the one argument looked at; user, password, locale and the rest are
        // ignored.
        if (!sameName(utf8Of(ns), "ROOT\\CIMV2")) return WBEM_E_INVALID_NAMESPACE;
        *services = new Services;
        return S_OK;
    }
};

}  // namespace

namespace pf {
void resetCom() {
    overrides().clear();
    gSecuritySet = false;
    // Reaches the calling thread's depth only, since the variable is thread local.
    tDepth = 0;
}
}  // namespace pf

// ---------------------------------------------------------------------------------------------
// Variants and texts

void VariantInit(VARIANT* v) {
    if (!v) return;
    std::memset(v, 0, sizeof *v);
    v->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT* v) {
    if (!v) return E_INVALIDARG;
    // A failing clear still frees the value, so that tests of the failure leak nothing.
    int32_t code = 0;
    const bool fail = pf::failing(PfStep::VariantClear, &code);
    // Has to come before VariantInit, which wipes the type and the pointer.
    if (v->vt == VT_BSTR) SysFreeString(v->bstrVal);
    VariantInit(v);
    return fail ? code : S_OK;
}

BSTR SysAllocString(const char16_t* text) {
    if (!text) return nullptr;
    const size_t n = length16(text);
    // The length in bytes stands in front of the units.
    auto* block = static_cast<char*>(::operator new(sizeof(uint32_t) + (n + 1) * sizeof(char16_t), std::nothrow));
    if (!block) return nullptr;
    // The terminator is not counted: "abc" stores 6 in front, copies 8 bytes of units and takes a
    // block of 12.
    const uint32_t bytes = static_cast<uint32_t>(n * sizeof(char16_t));
    std::memcpy(block, &bytes, sizeof bytes);
    auto* units = reinterpret_cast<char16_t*>(block + sizeof(uint32_t));
    std::memcpy(units, text, (n + 1) * sizeof(char16_t));
    return units;
}

void SysFreeString(BSTR text) {
    // Steps back over the length to the start of the block, so only pointers from SysAllocString
    // may be passed here.
    if (text) ::operator delete(reinterpret_cast<char*>(text) - sizeof(uint32_t));
}

int WideCharToMultiByte(UINT codePage, DWORD, const char16_t* src, int srcLen, char* dst, int dstBytes, const char*,
                        BOOL* usedDefault) {
    if (usedDefault) *usedDefault = PF_FALSE;
    if (codePage != CP_UTF8 || !src || dstBytes < 0 || (dstBytes > 0 && !dst)) return 0;
    // A negative length takes in the terminator, so the result counts and writes a zero byte:
    // U+00E9 with -1 gives 3 bytes. An explicit length adds none.
    const size_t n = srcLen < 0 ? length16(src) + 1 : static_cast<size_t>(srcLen);
    const std::string out = toUtf8(src, n);
    // A size of zero asks for the room needed and writes nothing.
    if (dstBytes == 0) return static_cast<int>(out.size());
    if (out.size() > static_cast<size_t>(dstBytes)) return 0;
    std::memcpy(dst, out.data(), out.size());
    return static_cast<int>(out.size());
}

// ---------------------------------------------------------------------------------------------
// COM

HRESULT CoInitializeEx(void*, DWORD coInit) {
    int32_t code = 0;
    if (pf::failing(PfStep::CoInitializeEx, &code)) return code;
    // Only the apartment bit is compared later; the other flags have no effect.
    const DWORD model = coInit & COINIT_APARTMENTTHREADED;
    if (tDepth > 0) {
        if (model != tModel) return RPC_E_CHANGED_MODE;
        // S_FALSE counts as a success that needs its own CoUninitialize: two calls raise the depth
        // to 2, and COM stays up until the second release.
        ++tDepth;
        return S_FALSE;
    }
    tDepth = 1;
    tModel = model;
    return S_OK;
}

void CoUninitialize() {
    // A failure set for this step leaves the depth as it was.
    if (pf::failing(PfStep::CoUninitialize)) return;
    if (tDepth > 0) --tDepth;
}

HRESULT CoInitializeSecurity(void*, int32_t, void*, void*, DWORD, DWORD, void*, DWORD, void*) {
    int32_t code = 0;
    if (pf::failing(PfStep::CoInitializeSecurity, &code)) return code;
    if (tDepth == 0) return CO_E_NOTINITIALIZED;
    // Security is set once for the process, whichever thread did it, and stays set until resetCom.
    if (gSecuritySet) return RPC_E_TOO_LATE;
    gSecuritySet = true;
    return S_OK;
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD, const IID& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    int32_t code = 0;
    if (pf::failing(PfStep::CoCreateInstance, &code)) return code;
    if (tDepth == 0) return CO_E_NOTINITIALIZED;
    // Aggregation is refused with the same code as an unknown class.
    if (!(clsid == CLSID_WbemLocator) || outer) return REGDB_E_CLASSNOTREG;
    if (!(iid == IID_IWbemLocator)) return E_NOINTERFACE;
    *object = static_cast<IWbemLocator*>(new Locator);
    return S_OK;
}

HRESULT CoSetProxyBlanket(IUnknown* proxy, DWORD, DWORD, const char16_t*, DWORD, DWORD, void*, DWORD) {
    int32_t code = 0;
    if (pf::failing(PfStep::CoSetProxyBlanket, &code)) return code;
    // Nothing is stored on the proxy; the call just checks that there is one.
    return proxy ? S_OK : E_INVALIDARG;
}

// ---------------------------------------------------------------------------------------------
// Test hooks

void PfSetVideoText(int controller, const char* property, const char* utf8) {
    // A null text sets an empty string here, which differs from PfSetVideoNull.
    setProp(controller, property, textProp(utf8));
}
void PfSetVideoInt(int controller, const char* property, uint32_t value) {
    setProp(controller, property, intProp(value));
}
void PfSetVideoNull(int controller, const char* property) { setProp(controller, property, nullProp()); }
void PfSetVideoMissing(int controller, const char* property) { setProp(controller, property, Prop{}); }
// Drops the property settings but, unlike resetCom, keeps the security flag and the depth.
void PfVideoDefaults() { overrides().clear(); }
int PfComDepth() { return tDepth; }
int PfComLiveObjects() { return gLiveObjects; }
