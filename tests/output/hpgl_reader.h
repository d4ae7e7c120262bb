// A small HP-GL/2 reader for the tests: mnemonics with their numbers ("." decimals), labels
// up to ETX, pen-up and pen-down moves and the polygon buffer, drawn into a mask of
// millimetre cells with y upwards.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace plottest {

// Turns an HP-GL/2 stream into a picture and a list of labels that a test can query. read() cuts
// the text into two-letter commands with their numbers, keeps labels itself and hands the rest to
// run(), which changes the pen, the position and the polygon buffer. Positions are kept in plotter
// units, 40 to a millimetre cell, and converted where something is drawn or a label is stored. An
// outline gathered between PM0 and PM2 stays in the buffer, so FP and EP can both draw it.
struct Mask {
    int w = 0, h = 0;
    std::vector<unsigned char> on;   // row 0 at the bottom
    Mask() = default;
    Mask(int width, int height) : w(width), h(height), on(size_t(width) * height, 0) {}
    void set(int x, int y) {
        if (x >= 0 && y >= 0 && x < w && y < h) on[size_t(y) * w + x] = 1;
    }
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[size_t(y) * w + x]; }
    int count() const {
        int n = 0;
        for (unsigned char c : on) n += c;
        return n;
    }
};

inline void drawLine(Mask& m, double x0, double y0, double x1, double y1) {
    // One step more than the longer side in cells keeps each step under one cell, so the line has
    // no gaps. From (0, 0) to (3, 0) that is 4 steps, at x 0, 0.75, 1.5, 2.25 and 3. The added 1
    // also keeps the division by steps valid when both ends coincide.
    const int steps = int(std::ceil(std::fmax(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        m.set(int(std::floor(x0 + (x1 - x0) * t)), int(std::floor(y0 + (y1 - y0) * t)));
    }
}

struct HpglLabel {
    double x, y;   // millimetres
    std::string text;
};

class HpglReader {
public:
    // Reads the stream; false, with the reason in error(), when it is malformed for this reader.
    bool read(const std::string& s, int widthMm, int heightMm) {
        mask_ = Mask(widthMm, heightMm);
        size_t i = 0;
        while (i < s.size()) {
            const char c = s[i];
            if (c == ';' || std::isspace(static_cast<unsigned char>(c)) || c == '\x1b') {
                ++i;
                continue;
            }
            if (!std::isalpha(static_cast<unsigned char>(c)) || i + 1 >= s.size() ||
                !std::isalpha(static_cast<unsigned char>(s[i + 1])))
                return fail("a command does not start with two letters at byte " + std::to_string(i));
            const std::string cmd = {char(std::toupper(c)), char(std::toupper(s[i + 1]))};
            i += 2;
            if (cmd == "LB") {
                // The text is taken raw up to ETX, so semicolons and digits in it are not parsed
                // as commands. run() is skipped, which leaves labels out of commands(), and the
                // pen stays where it was.
                const size_t etx = s.find('\x03', i);
                if (etx == std::string::npos) return fail("a label without its terminator");
                labels_.push_back({x_ / kUnits, y_ / kUnits, s.substr(i, etx - i)});
                i = etx + 1;
                continue;
            }
            std::vector<double> nums;
            while (i < s.size()) {
                while (i < s.size() && (s[i] == ',' || s[i] == ' ')) ++i;
                if (i >= s.size() || !(std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == '+' || s[i] == '.'))
                    break;
                char* end = nullptr;
                nums.push_back(std::strtod(s.c_str() + i, &end));
                if (end == s.c_str() + i) return fail("a bad number");
                i = size_t(end - s.c_str());
            }
            if (!run(cmd, nums)) return false;
        }
        return true;
    }
    const Mask& mask() const { return mask_; }
    const std::vector<HpglLabel>& labels() const { return labels_; }
    const std::string& error() const { return error_; }
    int commands() const { return commands_; }

private:
    static constexpr double kUnits = 40.0;   // plotter units a millimetre

    bool fail(const std::string& why) {
        error_ = why;
        return false;
    }
    void moveTo(double x, double y) {
        if (down_) {
            // back() needs a ring to exist, and PM0 sees to that by starting one. In polygon mode
            // a move adds corners and leaves the mask alone until FP or EP.
            if (polygon_) poly_.back().push_back({x, y});
            else drawLine(mask_, x_ / kUnits, y_ / kUnits, x / kUnits, y / kUnits);
        } else if (polygon_) {
            poly_.push_back({{x, y}});
        }
        x_ = x, y_ = y;
    }
    bool run(const std::string& cmd, const std::vector<double>& n) {
        ++commands_;
        if (cmd == "PU" || cmd == "PD") {
            down_ = cmd == "PD";
            if (polygon_ && down_ && poly_.empty()) poly_.push_back({{x_, y_}});
            if (n.size() % 2) return fail(cmd + " with an odd number of coordinates");
            for (size_t k = 0; k + 1 < n.size(); k += 2) moveTo(n[k], n[k + 1]);
        } else if (cmd == "PA") {
            if (n.size() % 2) return fail("PA with an odd number of coordinates");
            for (size_t k = 0; k + 1 < n.size(); k += 2) moveTo(n[k], n[k + 1]);
        } else if (cmd == "PM") {
            const int mode = n.empty() ? 0 : int(n[0]);
            if (mode == 0) {
                polygon_ = true;
                poly_.clear();
                // The pen position at PM0 is the first corner. If a pen-up move follows, it opens
                // another ring, and this one stays a single point that neither FP nor EP draws.
                poly_.push_back({{x_, y_}});
            } else if (mode == 2) {
                polygon_ = false;
            } else if (!polygon_) {
                return fail("PM1 outside polygon mode");
            }
        } else if (cmd == "FP") {
            fill();
        } else if (cmd == "EP") {
            for (const auto& ring : poly_)
                for (size_t k = 0; k + 1 < ring.size(); ++k)
                    drawLine(mask_, ring[k].x / kUnits, ring[k].y / kUnits, ring[k + 1].x / kUnits, ring[k + 1].y / kUnits);
        } else if (cmd == "LT" || cmd == "UL") {
            // The sign is ignored: LT-8 passes, LT0 is refused, and a bare LT or UL is accepted.
            if (!n.empty() && (std::fabs(n[0]) < 1 || std::fabs(n[0]) > 8)) return fail(cmd + " outside 1 to 8");
        }
        // Other mnemonics end here too: they are counted and accepted without effect.
        return true;
    }
    // Even-odd fill of the polygon buffer, sampled at cell centres.
    void fill() {
        for (int row = 0; row < mask_.h; ++row) {
            const double y = (row + 0.5) * kUnits;
            std::vector<double> xs;
            for (const auto& ring : poly_) {
                for (size_t k = 0; k < ring.size(); ++k) {
                    const Pt& a = ring[k];
                    const Pt& b = ring[(k + 1) % ring.size()];
                    // The half-open test counts a corner lying on the sample line for one side
                    // alone, so a closed ring gives an even number of crossings, and level edges
                    // are skipped before the division. A 400-unit square at the origin gives 0 and
                    // 400 in row 0 (y = 20), which sets columns 0 to 9.
                    if ((a.y <= y) != (b.y <= y)) xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
                }
            }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2)
                for (int col = 0; col < mask_.w; ++col) {
                    const double x = (col + 0.5) * kUnits;
                    if (x >= xs[k] && x <= xs[k + 1]) mask_.set(col, row);
                }
        }
    }

    struct Pt {
        double x, y;
    };
    Mask mask_;
    std::vector<HpglLabel> labels_;
    std::vector<std::vector<Pt>> poly_;
    double x_ = 0, y_ = 0;
    bool down_ = false, polygon_ = false;
    int commands_ = 0;
    std::string error_;
};

}  // namespace plottest
