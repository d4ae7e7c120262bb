// Pictures of plot files compared in millimetre cells: LibreOffice's rendering of metafiles
// (many files in one soffice run), images read through ImageMagick, and colour masks.
//
//   const auto pngs = libreOfficePngs({a.emf, b.emf});        // one run for both
//   const Picture lo = readImage(pngs[0]), mine = readImage(a.bmp);
//   expectSameColours(pageMask(lo, 160, 120), fittedMask(mine, 160, 120), "a");
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "hpgl_reader.h"
#include "plot_tools.h"

namespace plottest {

// Top row first, three bytes a pixel.
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const { return rgb.data() + (size_t(y) * w + x) * 3; }
};

// Any image ImageMagick reads, flattened on white.
inline Picture readImage(const std::string& file) {
    Picture p;
    const std::string ppm = file + ".ppm";
    if (run({"convert", file, "-background", "white", "-flatten", "-depth", "8", "ppm:" + ppm}).status != 0) return p;
    const std::string s = slurp(ppm);
    size_t i = 2;
    int f[3] = {0, 0, 0};
    if (s.compare(0, 2, "P6") != 0) return p;
    for (int& v : f) {
        while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == '#')) {
            if (s[i] == '#') i = s.find('\n', i);
            if (i == std::string::npos) return p;
            ++i;
        }
        v = std::atoi(s.c_str() + i);
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    }
    ++i;
    if (f[0] < 1 || f[1] < 1 || s.size() < i + size_t(f[0]) * f[1] * 3) return p;
    p.w = f[0], p.h = f[1];
    p.rgb.assign(s.begin() + long(i), s.begin() + long(i + size_t(p.w) * p.h * 3));
    return p;
}

// Converts the metafiles to PNG in one LibreOffice run with a profile of its own; the PNG
// names in the order given, empty when soffice failed.
inline std::vector<std::string> libreOfficePngs(const std::vector<std::string>& files) {
    const std::string out = path("lo-out"), profile = "file://" + path("lo-profile");
    std::vector<std::string> argv = {"soffice", "-env:UserInstallation=" + profile, "--headless", "--norestore",
                                     "--convert-to", "png", "--outdir", out};
    argv.insert(argv.end(), files.begin(), files.end());
    const RunResult r = run(argv);
    std::vector<std::string> pngs;
    if (r.status != 0) {
        ADD_FAILURE() << "soffice: " << r.output;
        return pngs;
    }
    for (const std::string& f : files) {
        const size_t slash = f.find_last_of('/'), dot = f.find_last_of('.');
        pngs.push_back(out + "/" + f.substr(slash + 1, dot - slash - 1) + ".png");
    }
    return pngs;
}

enum Ink { kRed, kGreen, kBlue, kBlack, kInks };

// The ink by the channel that stands out (thin lines blend with the paper), or black.
inline int inkOf(const unsigned char* c) {
    const int r = c[0], g = c[1], b = c[2];
    if (r < 90 && g < 90 && b < 90) return kBlack;
    if (r - std::max(g, b) > 50) return kRed;
    if (g - std::max(r, b) > 50) return kGreen;
    if (b - std::max(r, g) > 50) return kBlue;
    return -1;
}

// Masks of each ink in cells of `cell` millimetres, y up, of a picture whose pixel (x, y)
// lies at millimetre ((x - ox) / scale, (y - oy) / scale) of a wMm x hMm frame.
struct InkMasks {
    Mask ink[kInks];
};
inline InkMasks inkMasks(const Picture& p, double scale, double ox, double oy, int wMm, int hMm, int cell = 4) {
    InkMasks m;
    for (Mask& k : m.ink) k = Mask(wMm / cell, hMm / cell);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const int k = inkOf(p.at(x, y));
            if (k < 0) continue;
            const double mx = (x + 0.5 - ox) / scale, my = (y + 0.5 - oy) / scale;
            if (mx < 0 || my < 0 || mx >= wMm || my >= hMm) continue;
            m.ink[k].set(int(mx) / cell, (hMm - 1 - int(my)) / cell);
        }
    return m;
}
// A picture of exactly the frame.
inline InkMasks fittedMasks(const Picture& p, int wMm, int hMm) { return inkMasks(p, double(p.w) / wMm, 0, 0, wMm, hMm); }
// LibreOffice's page: the frame at its own size, 96 pixels an inch, in the page's middle.
inline InkMasks pageMasks(const Picture& p, int wMm, int hMm) {
    const double s = 96 / 25.4;
    return inkMasks(p, s, (p.w - wMm * s) / 2, (p.h - hMm * s) / 2, wMm, hMm);
}

// Cells inked in a with no inked cell of b next to them.
inline int strayCells(const Mask& a, const Mask& b) {
    int n = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            if (!a.at(x, y)) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = b.at(x + dx, y + dy);
            n += !near;
        }
    return n;
}

inline std::string maskText(const Mask& a, const Mask& b) {
    std::string t;
    for (int y = a.h - 1; y >= 0; --y) {
        for (int x = 0; x < a.w; ++x) t += a.at(x, y) ? (b.at(x, y) ? '#' : 'a') : (b.at(x, y) ? 'b' : '.');
        t += '\n';
    }
    return t;
}

// Each ink where the other picture has it, within a cell; at least `least` cells of ink.
inline void expectSameInks(const InkMasks& a, const InkMasks& b, const std::string& what, int least = 3) {
    static const char* names[kInks] = {"red", "green", "blue", "black"};
    int total = 0;
    for (int k = 0; k < kInks; ++k) {
        SCOPED_TRACE(what + ", " + names[k] + ":\n" + maskText(a.ink[k], b.ink[k]));
        total += a.ink[k].count();
        EXPECT_LE(strayCells(a.ink[k], b.ink[k]), 1) << "only in the first";
        EXPECT_LE(strayCells(b.ink[k], a.ink[k]), 1) << "only in the second";
    }
    EXPECT_GE(total, least) << what << ": the picture shows something";
}

}  // namespace plottest
