// System metrics: the message font of the non-client metrics.
#include <cstring>

#include "pf_font_state.h"
#include "platform/version.h"

namespace {

bool versionAtLeast6() {
    OSVERSIONINFOEXW v{};
    v.dwOSVersionInfoSize = sizeof v;
    v.dwMajorVersion = 6;
    return VerifyVersionInfoW(&v, VER_MAJORVERSION, VerSetConditionMask(0, VER_MAJORVERSION, VER_GREATER_EQUAL)) != 0;
}

LOGFONTA messageFont() {
    LOGFONTA lf{};
    lf.lfHeight = -12;   // 9 points at 96 pixels per inch
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = ANSI_CHARSET;
    std::strncpy(lf.lfFaceName, pffont::messageFace().c_str(), LF_FACESIZE - 1);
    return lf;
}

}  // namespace

BOOL SystemParametersInfoA(UINT action, UINT param, void* pv, UINT) {
    if (action != SPI_GETNONCLIENTMETRICS || !pv || pffont::failing(PfFontStep::SystemParametersInfo)) return PF_FALSE;
    const UINT full = sizeof(NONCLIENTMETRICSA), old = full - sizeof(int32_t);
    auto* m = static_cast<NONCLIENTMETRICSA*>(pv);
    if (m->cbSize != param || !(param == old || (param == full && versionAtLeast6()))) return PF_FALSE;
    NONCLIENTMETRICSA r{};
    r.cbSize = param;
    r.iBorderWidth = 1;
    r.iScrollWidth = r.iScrollHeight = 17;
    r.iCaptionWidth = r.iCaptionHeight = 22;
    r.iSmCaptionWidth = r.iSmCaptionHeight = 22;
    r.iMenuWidth = r.iMenuHeight = 19;
    r.lfCaptionFont = r.lfSmCaptionFont = r.lfMenuFont = r.lfStatusFont = r.lfMessageFont = messageFont();
    std::memcpy(m, &r, param);
    return PF_TRUE;
}
