/*
 * Checks the platform layer's COM calls along the path a video controller query takes: enter COM,
 * create the locator, connect to the namespace, run the query, step through the objects and read a
 * property from each. The helper column() walks that whole path and turns each answer into text,
 * so most tests set something up through the Pf hooks and compare lists of strings. The hooks
 * change global state, such as the devices, their properties and the step that is to fail, so it
 * is reset before and after each test. Objects and COM entries must balance: each one taken is
 * given back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/test_hooks.h"

namespace {

class Com : public ::testing::Test {
protected:
    void SetUp() override { PfReset(); }
    // A test stopped by a failed assertion can leave COM entered, so the remaining entries are
    // undone here before the reset.
    void TearDown() override {
        while (PfComDepth() > 0) CoUninitialize();
        PfReset();
        EXPECT_EQ(PfComLiveObjects(), 0);
    }

    // The services of a fresh locator, COM entered.
    IWbemServices* connect() {
        // Both S_OK and S_FALSE pass, so connect() also works when COM is already entered. The
        // entry stays open on return: the caller releases the services and then calls
        // CoUninitialize.
        EXPECT_GE(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), 0);
        IWbemLocator* loc = nullptr;
        EXPECT_EQ(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                                   reinterpret_cast<void**>(&loc)),
                  S_OK);
        IWbemServices* svc = nullptr;
        BSTR ns = SysAllocString(u"root\\cimv2");
        EXPECT_EQ(loc->ConnectServer(ns, nullptr, nullptr, nullptr, 0, nullptr, nullptr, &svc), S_OK);
        // The string is an input that stays the caller's, so it is freed here once the call is
        // back.
        SysFreeString(ns);
        // The services must stay usable after their locator is gone, since the callers work with
        // them from here on.
        loc->Release();
        return svc;
    }

    // Every controller's values of the property, as text ("null", "missing" or the value).
    std::vector<std::string> column(const char16_t* property) {
        // Each call makes its own connection and undoes it at the end, so what the hooks set
        // between two calls shows in the next one.
        IWbemServices* svc = connect();
        BSTR lang = SysAllocString(u"WQL"), q = SysAllocString(u"SELECT * FROM Win32_VideoController");
        IEnumWbemClassObject* e = nullptr;
        EXPECT_EQ(svc->ExecQuery(lang, q, WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr, &e), S_OK);
        SysFreeString(lang);
        SysFreeString(q);
        std::vector<std::string> out;
        for (;;) {
            IWbemClassObject* obj = nullptr;
            ULONG n = 0;
            // Both tests are needed: the end of the list is reported with a success code and a
            // count of 0, so FAILED alone would not end the loop.
            if (FAILED(e->Next(WBEM_INFINITE, 1, &obj, &n)) || n == 0) break;
            VARIANT v;
            HRESULT hr = obj->Get(property, 0, &v, nullptr, nullptr);
            // An unknown property and one without a value are different answers: the first is an
            // error from Get, the second a success with VT_NULL.
            if (hr == WBEM_E_NOT_FOUND)
                out.push_back("missing");
            else if (v.vt == VT_NULL)
                out.push_back("null");
            else if (v.vt == VT_I4)
                out.push_back(std::to_string(v.ulVal));
            else if (v.vt == VT_BSTR) {
                char buf[600];
                // The length -1 converts up to and including the terminator, so buf can be used as
                // a C string when the result is above 0.
                int bytes = WideCharToMultiByte(CP_UTF8, 0, v.bstrVal, -1, buf, sizeof buf, nullptr, nullptr);
                out.push_back(bytes > 0 ? buf : "?");
            }
            // The variant owns the string it received; releasing the object does not free it.
            VariantClear(&v);
            obj->Release();
        }
        e->Release();
        svc->Release();
        CoUninitialize();
        return out;
    }
};

TEST_F(Com, ApartmentsCountAndRefuseTheOtherModel) {
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    // A repeated entry answers S_FALSE but still counts, while the refused one after it does not.
    // The depth is therefore 2, and two exits bring it back to 0.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
    EXPECT_EQ(PfComDepth(), 2);
    CoUninitialize();
    CoUninitialize();
    EXPECT_EQ(PfComDepth(), 0);
    CoUninitialize();
    EXPECT_EQ(PfComDepth(), 0) << "an extra call changes nothing";
}

TEST_F(Com, SecurityIsSetOnceAProcess) {
    void* none = nullptr;
    // Called before COM is entered, which must be refused without using up the one permitted call:
    // the same call succeeds two lines further on.
    EXPECT_EQ(CoInitializeSecurity(none, -1, none, none, 0, 3, none, 0, none), CO_E_NOTINITIALIZED);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    EXPECT_EQ(CoInitializeSecurity(none, -1, none, none, 0, 3, none, 0, none), S_OK);
    EXPECT_EQ(CoInitializeSecurity(none, -1, none, none, 0, 3, none, 0, none), RPC_E_TOO_LATE);
    CoUninitialize();
}

TEST_F(Com, OnlyTheLocatorOfTheManagementQueryIsKnown) {
    // A non-null mark, so that the check for null proves the failing call cleared the pointer.
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator, &p),
              CO_E_NOTINITIALIZED);
    EXPECT_EQ(p, nullptr);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // An interface id in the place of the class id is an unknown class; the next call does the
    // reverse, a known class asked for an interface it does not have.
    EXPECT_EQ(CoCreateInstance(IID_IWbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator, &p),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, CLSID_WbemLocator, &p),
              E_NOINTERFACE);
    IWbemLocator* loc = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                               reinterpret_cast<void**>(&loc)),
              S_OK);
    // One object and no more: the three refused calls above created nothing that still lives.
    EXPECT_EQ(PfComLiveObjects(), 1);
    IWbemServices* svc = nullptr;
    BSTR bad = SysAllocString(u"ROOT\\DEFAULT");
    EXPECT_EQ(loc->ConnectServer(bad, nullptr, nullptr, nullptr, 0, nullptr, nullptr, &svc), WBEM_E_INVALID_NAMESPACE);
    SysFreeString(bad);
    EXPECT_EQ(svc, nullptr);
    EXPECT_EQ(CoSetProxyBlanket(nullptr, 10, 0, nullptr, 3, 3, nullptr, 0), E_INVALIDARG);
    loc->Release();
    CoUninitialize();
}

TEST_F(Com, QueriesOtherThanTheVideoControllersAreRefused) {
    IWbemServices* svc = connect();
    IEnumWbemClassObject* e = nullptr;
    // The language name in small letters is accepted further down, so the refusal of SQL concerns
    // the language and not its spelling.
    BSTR wql = SysAllocString(u"wql"), sql = SysAllocString(u"SQL");
    BSTR good = SysAllocString(u"select * from win32_videocontroller"), other = SysAllocString(u"SELECT * FROM Win32_Process");
    EXPECT_EQ(svc->ExecQuery(sql, good, 0, nullptr, &e), WBEM_E_INVALID_QUERY_TYPE);
    EXPECT_EQ(svc->ExecQuery(wql, other, 0, nullptr, &e), WBEM_E_INVALID_QUERY);
    // Neither refused query may hand out an enumerator, which would leave an object that nobody
    // releases.
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(svc->ExecQuery(wql, good, 0, nullptr, &e), S_OK) << "names compare without letter case";
    e->Release();
    // The strings serve several queries and remain the test's own, so they are freed once, after
    // the last use.
    for (BSTR b : {wql, sql, good, other}) SysFreeString(b);
    svc->Release();
    CoUninitialize();
}

TEST_F(Com, ControllersAreTheDisplayDevicesWithTheirDefaults) {
    EXPECT_EQ(column(u"Name"), (std::vector<std::string>{"Off-screen display"})) << "no GL context is current";
    EXPECT_EQ(column(u"DriverVersion"), (std::vector<std::string>{"null"}));
    EXPECT_EQ(column(u"DriverDate"), (std::vector<std::string>{"null"}));
    EXPECT_EQ(column(u"AdapterRAM"), (std::vector<std::string>{"null"})) << "there is no video device";
    EXPECT_EQ(column(u"CurrentBitsPerPixel"), (std::vector<std::string>{"32"}));
    // Set after the first queries have run: the resolution has to follow the screen as it is at
    // the time of the next query.
    PfSetScreen(1600, 900, 96);
    EXPECT_EQ(column(u"CurrentHorizontalResolution"), (std::vector<std::string>{"1600"}));
    // Property names, like the class name in a query, are found whatever their letter case.
    EXPECT_EQ(column(u"currentverticalresolution"), (std::vector<std::string>{"900"}));
    EXPECT_EQ(column(u"Caption"), (std::vector<std::string>{"missing"}));
}

TEST_F(Com, TestsSetEachControllersProperties) {
    DISPLAY_DEVICEA a{}, b{};
    std::strcpy(a.deviceString, "First");
    std::strcpy(b.deviceString, "Second");
    // The hooks below address a controller by its position in this list: 0 is First, 1 is Second.
    PfSetDisplayDevices({a, b});
    // The largest 32-bit value would read as -1 from a signed field; column() takes the unsigned
    // member and so gets 4294967295 back.
    PfSetVideoInt(1, "AdapterRAM", 4294967295u);
    PfSetVideoText(0, "DriverDate", "20230115000000.000000-000");
    // The literal is split because a hex escape takes in every hex digit that follows, and the f
    // of "fik" is one. The two bytes are the UTF-8 form of U+00E4, which goes through a wide
    // string and must come back unchanged.
    PfSetVideoText(1, "Name", "Gr\xc3\xa4" "fik");
    // The same property is made empty on one controller and removed from the other, to keep "null"
    // and "missing" apart. The second name is in small letters, so the hook has to ignore case as
    // well.
    PfSetVideoNull(0, "CurrentBitsPerPixel");
    PfSetVideoMissing(1, "currentbitsperpixel");
    PfSetVideoText(0, "Caption", "extra");
    EXPECT_EQ(column(u"Name"), (std::vector<std::string>{"First", "Gr\xc3\xa4" "fik"}));
    EXPECT_EQ(column(u"AdapterRAM"), (std::vector<std::string>{"null", "4294967295"}));
    EXPECT_EQ(column(u"DriverDate"), (std::vector<std::string>{"20230115000000.000000-000", "null"}));
    EXPECT_EQ(column(u"CurrentBitsPerPixel"), (std::vector<std::string>{"null", "missing"}));
    EXPECT_EQ(column(u"Caption"), (std::vector<std::string>{"extra", "missing"}));
    // The values set by hand are dropped while both devices stay: the list still has two entries.
    PfVideoDefaults();
    EXPECT_EQ(column(u"AdapterRAM"), (std::vector<std::string>{"null", "null"}));
}

TEST_F(Com, FailingStepsAnswerTheChosenCode) {
    PfFailStepWith(PfStep::CoInitializeEx, static_cast<int32_t>(0x80004001));
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), static_cast<HRESULT>(0x80004001));
    // A failed entry does not count, so it needs no CoUninitialize.
    EXPECT_EQ(PfComDepth(), 0);
    PfFailStep(PfStep::CoInitializeSecurity);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    EXPECT_EQ(CoInitializeSecurity(nullptr, -1, nullptr, nullptr, 0, 3, nullptr, 0, nullptr), E_FAIL);
    // A code that is not a failure hands out no object.
    PfFailStepWith(PfStep::CoCreateInstance, S_OK);
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator, &p), S_OK);
    EXPECT_EQ(p, nullptr);
    CoUninitialize();
    // Arming another step ends the one before: column() needs a real locator again, though
    // CoCreateInstance had just been told to hand out nothing.
    PfFailStepWith(PfStep::Get, WBEM_E_NOT_FOUND);
    EXPECT_EQ(column(u"Name"), (std::vector<std::string>{"missing"}));
    PfFailStep(PfStep::Next);
    // column() leaves its loop at the first failing Next, so no controller is listed.
    EXPECT_TRUE(column(u"Name").empty());
    PfFailStep(PfStep::VariantClear);
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    // The variant takes over the string, so the test does not free it itself. Even when the clear
    // reports a failure, the variant must end up empty.
    v.bstrVal = SysAllocString(u"freed all the same");
    EXPECT_EQ(VariantClear(&v), E_FAIL);
    EXPECT_EQ(v.vt, VT_EMPTY);
}

TEST_F(Com, WideTextsToUtf8) {
    // One character for each UTF-8 length, then a high surrogate without its partner. The bytes
    // are 1 + 2 + 3 + 4, then 3 for the replacement and 1 for the terminator, 14 in all.
    const char16_t text[] = {u'a', 0x00E4, 0x20AC, 0xD83D, 0xDE00, 0xD800, 0};
    // A null buffer of size 0 asks for the size needed, terminator included.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr), 14);
    char buf[14];
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, text, -1, buf, 13, nullptr, nullptr), 0) << "too small";
    // An assertion, because the next line reads buf up to its terminator, which is there only if
    // the conversion succeeded.
    ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, text, -1, buf, 14, nullptr, nullptr), 14);
    EXPECT_EQ(std::string(buf), "a\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80\xef\xbf\xbd") << "a lone surrogate becomes U+FFFD";
    // Another code page than UTF-8 is refused with 0, though the buffer would be large enough.
    EXPECT_EQ(WideCharToMultiByte(1252, 0, text, -1, buf, 14, nullptr, nullptr), 0);
}

}  // namespace
