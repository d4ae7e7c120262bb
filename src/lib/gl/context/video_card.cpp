// The video controllers from the management query, and the free video memory from the
// driver's own queries.
#include <epoxy/gl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "disp/glcontext.h"
#include "disp/videocard.h"
#include "gl/context/context_strings.h"
#include "platform/platform.h"

namespace {

constexpr size_t kMaxTextBytes = 255;

// Drops the reference a COM call handed out, whatever way the inquiry ends.
template <class T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() { reset(); }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    T* get() const { return p_; }
    T** out() {
        reset();
        return &p_;
    }
    void reset() {
        if (p_) p_->Release();
        p_ = nullptr;
    }

private:
    T* p_ = nullptr;
};

class Bstr {
public:
    explicit Bstr(const char16_t* text) : s_(SysAllocString(text)) {}
    ~Bstr() { SysFreeString(s_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    BSTR get() const { return s_; }

private:
    BSTR s_;
};

// The step's message and the failure code in lower-case hexadecimal.
i32 failed(const char* message, HRESULT hr) {
    std::printf("%s%x\n", message, static_cast<unsigned>(hr));
    std::fflush(stdout);
    return 1;
}

// UTF-8 of a wide text, cut to at most 255 bytes at a character boundary.
std::string utf8(const char16_t* text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return std::string();
    std::string s(static_cast<size_t>(n), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, text, -1, &s[0], n, nullptr, nullptr) != n) return std::string();
    s.resize(static_cast<size_t>(n) - 1);
    if (s.size() > kMaxTextBytes) {
        size_t cut = kMaxTextBytes;
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
        s.resize(cut);
    }
    return s;
}

// One property of a controller; false when it is not delivered (missing, no value, or not of
// the kind the list holds).
bool readText(IWbemClassObject* obj, const char16_t* name, std::string* out) {
    VARIANT v;
    VariantInit(&v);
    const bool ok = SUCCEEDED(obj->Get(name, 0, &v, nullptr, nullptr)) && v.vt == VT_BSTR && v.bstrVal;
    if (ok) *out = utf8(v.bstrVal);
    VariantClear(&v);
    return ok;
}

bool readInt(IWbemClassObject* obj, const char16_t* name, uint32_t* out) {
    VARIANT v;
    VariantInit(&v);
    const bool ok = SUCCEEDED(obj->Get(name, 0, &v, nullptr, nullptr)) && (v.vt == VT_I4 || v.vt == VT_UI4);
    if (ok) *out = v.ulVal;
    VariantClear(&v);
    return ok;
}

struct Lists {
    std::vector<std::string>& names;
    std::vector<std::string>& dates;
    std::vector<std::string>& versions;
    std::vector<i32>& memory;
    std::vector<i32>& colorBits;
    std::vector<i32>& horzRes;
    std::vector<i32>& vertRes;
};

void readController(IWbemClassObject* obj, Lists& l) {
    std::string s;
    uint32_t n = 0;
    if (readText(obj, u"Name", &s)) l.names.push_back(s);
    // The date-time text begins yyyymmdd; shown as mm-dd-yyyy.
    if (readText(obj, u"DriverDate", &s) && s.size() >= 8)
        l.dates.push_back(s.substr(4, 2) + "-" + s.substr(6, 2) + "-" + s.substr(0, 4));
    if (readText(obj, u"DriverVersion", &s)) l.versions.push_back(s);
    if (readInt(obj, u"AdapterRAM", &n)) l.memory.push_back(static_cast<i32>(n / 1024 / 1024));
    if (readInt(obj, u"CurrentBitsPerPixel", &n)) l.colorBits.push_back(static_cast<i32>(n));
    if (readInt(obj, u"CurrentHorizontalResolution", &n)) l.horzRes.push_back(static_cast<i32>(n));
    if (readInt(obj, u"CurrentVerticalResolution", &n)) l.vertRes.push_back(static_cast<i32>(n));
}

// Steps 2 to 7, with COM entered on the thread.
i32 query(Lists& l) {
    HRESULT hr = CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_DEFAULT,
                                      RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE, nullptr);
    // Security set before (by the host or an earlier inquiry) is what we want.
    if (FAILED(hr) && hr != RPC_E_TOO_LATE) return failed("Failed to initialize security. Error code = 0x", hr);

    ComRef<IWbemLocator> locator;
    hr = CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                          reinterpret_cast<void**>(locator.out()));
    if (FAILED(hr) || !locator.get()) return failed("Failed to create IWbemLocator object. Err code = 0x", hr);

    ComRef<IWbemServices> services;
    {
        Bstr ns(u"ROOT\\CIMV2");
        hr = locator.get()->ConnectServer(ns.get(), nullptr, nullptr, nullptr, 0, nullptr, nullptr, services.out());
    }
    if (FAILED(hr) || !services.get()) return failed("Could not connect. Error code = 0x", hr);

    hr = CoSetProxyBlanket(services.get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_CALL,
                           RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);
    if (FAILED(hr)) return failed("Could not set proxy blanket. Error code = 0x", hr);

    ComRef<IEnumWbemClassObject> results;
    {
        Bstr language(u"WQL");
        Bstr text(u"SELECT * FROM Win32_VideoController");
        hr = services.get()->ExecQuery(language.get(), text.get(), WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY,
                                       nullptr, results.out());
    }
    if (FAILED(hr) || !results.get())
        return failed("Query for video controllor info failed. Error code = 0x", hr);

    for (;;) {
        ComRef<IWbemClassObject> obj;
        ULONG returned = 0;
        hr = results.get()->Next(WBEM_INFINITE, 1, obj.out(), &returned);
        if (FAILED(hr) || returned == 0 || !obj.get()) break;
        readController(obj.get(), l);
    }
    return 0;
}

}  // namespace

i32 diInqVideoCard(std::vector<std::string>& names, std::vector<std::string>& dates,
                   std::vector<std::string>& versions, std::vector<i32>& memory, std::vector<i32>& colorBits,
                   std::vector<i32>& horzRes, std::vector<i32>& vertRes) {
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(hr)) return failed("Failed to initialize COM library. Error code = 0x", hr);
    Lists l{names, dates, versions, memory, colorBits, horzRes, vertRes};
    const i32 r = query(l);
    CoUninitialize();
    return r;
}

i32 diInqVideoCardRamUsage() {
    GLenum what = 0;
    if (diGLVendorIs("ati"))
        what = 0x87FB;   // GL_VBO_FREE_MEMORY_ATI: four values, the first the pool's free kilobytes
    else if (diGLVendorIs("nvidia"))
        what = 0x9049;   // GL_GPU_MEMORY_INFO_CURRENT_AVAILABLE_VIDMEM_NVX
    if (!what || !wglGetCurrentContext()) return 0;
    // Errors raised before are read first, so that only this query's answer is judged.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    // A driver that does not know the query writes nothing and raises an error.
    GLint v[4] = {0, 0, 0, 0};
    glGetIntegerv(what, v);
    if (glGetError() != GL_NO_ERROR) return 0;
    return v[0];
}
