// The host's default printer in the registry and the length unit of the user's locale.
#include "output/printer_prefs.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "disp/printer.h"
#include "norx_core.h"

namespace {

// 0 until asked; then 1 metric, 2 inch.
int gUnits = 0;

int askUnits() {
    // The measurement system of the user's settings (LC_ALL, LC_MEASUREMENT, LANG).
    locale_t loc = newlocale(LC_MEASUREMENT_MASK, "", static_cast<locale_t>(0));
    if (!loc) return 1;
    const char* m = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, loc);
    const int system = m && m[0] == 2 ? 2 : 1;
    freelocale(loc);
    return system;
}

}  // namespace

void dspPrinterUnitsForget() { gUnits = 0; }

i32 diPrinterDefaultSet(const char* name, i32 colour, i32 size) {
    char key[256];
    std::snprintf(key, sizeof key, "Software\\%s\\Printer", LgCompanyId);
    const std::string c = std::to_string(colour), s = std::to_string(size);
    // A failed write is reported, not passed off as stored.
    const bool ok = LuRegistrySet(0, key, "Name", name ? name : "") == 0 && LuRegistrySet(0, key, "Size", s.c_str()) == 0 &&
                    LuRegistrySet(0, key, "Color", c.c_str()) == 0;
    return ok ? 0 : 1;
}

double diPrinterLocaleUnitsGet(char* name, i32 size) {
    if (!gUnits) gUnits = askUnits();
    const bool inch = gUnits == 2;
    if (name && size > 0) {
        std::strncpy(name, inch ? "inch" : "mm", size_t(size) - 1);
        name[size - 1] = '\0';
    }
    return inch ? 25.4 : 1.0;
}
