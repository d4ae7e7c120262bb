// COM and the management query of the video controllers: the calls that ask which display
// adapters the machine has. The controllers are the display adapters EnumDisplayDevicesA
// lists; what each one reports is described in test_hooks.h.
#pragma once

#include <cstdint>

#include "platform/types.h"

typedef int32_t HRESULT;
typedef char16_t* BSTR;
typedef uint32_t ULONG;

enum : HRESULT {
    S_OK = 0,
    S_FALSE = 1,
    WBEM_S_FALSE = 1,                                         // fewer objects than asked for
    E_NOINTERFACE = static_cast<HRESULT>(0x80004002),
    E_POINTER = static_cast<HRESULT>(0x80004003),
    E_FAIL = static_cast<HRESULT>(0x80004005),
    E_INVALIDARG = static_cast<HRESULT>(0x80070057),
    E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E),
    REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154),
    CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0),
    RPC_E_CHANGED_MODE = static_cast<HRESULT>(0x80010106),
    RPC_E_TOO_LATE = static_cast<HRESULT>(0x80010119),
    WBEM_E_NOT_FOUND = static_cast<HRESULT>(0x80041002),
    WBEM_E_INVALID_NAMESPACE = static_cast<HRESULT>(0x8004100E),
    WBEM_E_INVALID_QUERY = static_cast<HRESULT>(0x80041017),
    WBEM_E_INVALID_QUERY_TYPE = static_cast<HRESULT>(0x80041018),
};
inline bool FAILED(HRESULT hr) { return hr < 0; }
inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }

struct GUID {
    uint32_t data1;
    uint16_t data2, data3;
    uint8_t data4[8];
};
typedef GUID CLSID;
typedef GUID IID;
inline bool operator==(const GUID& a, const GUID& b) {
    if (a.data1 != b.data1 || a.data2 != b.data2 || a.data3 != b.data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.data4[i] != b.data4[i]) return false;
    return true;
}
extern const CLSID CLSID_WbemLocator;
extern const IID IID_IWbemLocator;

enum : DWORD {
    COINIT_MULTITHREADED = 0x0,
    COINIT_APARTMENTTHREADED = 0x2,
    CLSCTX_INPROC_SERVER = 0x1,
    RPC_C_AUTHN_LEVEL_DEFAULT = 0,
    RPC_C_AUTHN_LEVEL_CALL = 3,
    RPC_C_IMP_LEVEL_IMPERSONATE = 3,
    RPC_C_AUTHN_WINNT = 10,
    RPC_C_AUTHZ_NONE = 0,
    EOAC_NONE = 0,
};
enum : long { WBEM_FLAG_RETURN_IMMEDIATELY = 0x10, WBEM_FLAG_FORWARD_ONLY = 0x20, WBEM_INFINITE = -1 };

// Variants: texts, 32-bit integers and "no value".
enum : uint16_t { VT_EMPTY = 0, VT_NULL = 1, VT_I4 = 3, VT_BSTR = 8, VT_UI4 = 19 };
struct VARIANT {
    uint16_t vt;
    uint16_t reserved[3];
    union {
        int32_t lVal;
        uint32_t ulVal;
        BSTR bstrVal;
    };
};
void VariantInit(VARIANT* v);
// Frees what the variant holds and empties it.
HRESULT VariantClear(VARIANT* v);

// Texts with their length in front; SysFreeString takes null.
BSTR SysAllocString(const char16_t* text);
void SysFreeString(BSTR text);

enum : UINT { CP_UTF8 = 65001 };
// UTF-16 to the code page (UTF-8 only). srcLen < 0 converts up to and including the
// terminating zero. With dstBytes 0 returns the bytes needed; otherwise the bytes written, or
// 0 when dst is too small.
int WideCharToMultiByte(UINT codePage, DWORD flags, const char16_t* src, int srcLen, char* dst, int dstBytes,
                        const char* defaultChar, BOOL* usedDefault);

class IUnknown {
public:
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

class IWbemContext;
class IWbemClassObject : public IUnknown {
public:
    // One property: S_OK with its value (VT_NULL when the controller has none), or
    // WBEM_E_NOT_FOUND for a name the class does not have.
    virtual HRESULT Get(const char16_t* name, long flags, VARIANT* value, long* type, long* flavor) = 0;
};

class IEnumWbemClassObject : public IUnknown {
public:
    // Up to count objects into objects; S_OK when all came, WBEM_S_FALSE when fewer.
    virtual HRESULT Next(long timeout, ULONG count, IWbemClassObject** objects, ULONG* returned) = 0;
};

class IWbemServices : public IUnknown {
public:
    // Only "WQL" and "SELECT * FROM Win32_VideoController" are known.
    virtual HRESULT ExecQuery(BSTR language, BSTR query, long flags, IWbemContext* ctx,
                              IEnumWbemClassObject** result) = 0;
};

class IWbemLocator : public IUnknown {
public:
    // Only the namespace "ROOT\CIMV2" is known.
    virtual HRESULT ConnectServer(BSTR ns, BSTR user, BSTR password, BSTR locale, long flags, BSTR authority,
                                  IWbemContext* ctx, IWbemServices** services) = 0;
};

// COM on the calling thread: S_OK the first time, S_FALSE when already entered in the same
// model, RPC_E_CHANGED_MODE in the other. Each success wants one CoUninitialize.
HRESULT CoInitializeEx(void* reserved, DWORD coInit);
void CoUninitialize();
// Process-wide security: S_OK the first time, RPC_E_TOO_LATE once it is set.
HRESULT CoInitializeSecurity(void* descriptor, int32_t authServices, void* authList, void* reserved1,
                             DWORD authnLevel, DWORD impLevel, void* authInfo, DWORD capabilities, void* reserved3);
// Only the management locator is known; COM must be entered on the thread.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD context, const IID& iid, void** object);
HRESULT CoSetProxyBlanket(IUnknown* proxy, DWORD authnService, DWORD authzService, const char16_t* principal,
                          DWORD authnLevel, DWORD impLevel, void* authInfo, DWORD capabilities);
