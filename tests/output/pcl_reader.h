// A small reader of PCL raster jobs for the tests: every escape sequence parsed and checked for
// form, the raster rows collected.
#pragma once
#include <cctype>
#include <string>
#include <vector>

namespace pcltest {

struct Command {
    std::string head;    // e.g. "*r", "&l", "*b"
    long value;
    char letter;         // the parameter letter, upper case when it ends the sequence
};

struct Job {
    bool wellFormed = true;
    std::string error;
    std::vector<Command> commands;
    std::vector<std::vector<unsigned char>> rows;   // the data of every *b#W
    std::string before, after;                      // text outside the escapes at start and end
};

// ESC, then a parameterised character ('!' to '/'), a group character ('`' to '~'), then
// value-letter pairs, lower case letters chaining and an upper case one ending.
inline Job read(const std::vector<unsigned char>& b) {
    Job j;
    size_t i = 0;
    bool started = false;
    while (i < b.size()) {
        if (b[i] != 0x1b) {
            (started ? j.after : j.before) += static_cast<char>(b[i++]);
            continue;
        }
        started = true;
        j.after.clear();
        if (i + 1 < b.size() && b[i + 1] >= '0' && b[i + 1] <= '~') {
            // A two-character escape (ESC E, the reset).
            j.commands.push_back({std::string(1, static_cast<char>(b[i + 1])), 0, 0});
            i += 2;
            continue;
        }
        if (i + 2 >= b.size() || b[i + 1] < '!' || b[i + 1] > '/') {
            j.wellFormed = false;
            j.error = "bad escape at " + std::to_string(i);
            return j;
        }
        // A group character follows, except in "ESC%-12345X".
        const bool group = b[i + 2] >= '`' && b[i + 2] <= '~';
        if (!group && !std::isdigit(b[i + 2]) && b[i + 2] != '-' && b[i + 2] != '+') {
            j.wellFormed = false;
            j.error = "bad escape at " + std::to_string(i);
            return j;
        }
        const std::string head = group ? std::string{static_cast<char>(b[i + 1]), static_cast<char>(b[i + 2])}
                                       : std::string(1, static_cast<char>(b[i + 1]));
        i += group ? 3 : 2;
        for (;;) {
            std::string num;
            while (i < b.size() && (std::isdigit(b[i]) || b[i] == '-' || b[i] == '+')) num += static_cast<char>(b[i++]);
            // A value may be left out ("ESC*rC"): it is 0.
            if (i >= b.size() || !std::isalpha(b[i])) {
                j.wellFormed = false;
                j.error = "bad parameter after " + head + " at " + std::to_string(i);
                return j;
            }
            const char letter = static_cast<char>(b[i++]);
            const long value = num.empty() ? 0 : std::stol(num);
            j.commands.push_back({head, value, letter});
            const bool transfer = (head == "*b" && letter == 'W') || (head == "*v" && letter == 'W');
            if (transfer) {
                if (i + static_cast<size_t>(value) > b.size()) {
                    j.wellFormed = false;
                    j.error = "data beyond the end";
                    return j;
                }
                if (head == "*b") j.rows.emplace_back(b.begin() + i, b.begin() + i + value);
                i += static_cast<size_t>(value);
            }
            if (std::isupper(static_cast<unsigned char>(letter))) break;
        }
    }
    return j;
}

inline bool has(const Job& j, const std::string& head, char letter, long value) {
    for (const Command& c : j.commands)
        if (c.head == head && c.letter == letter && c.value == value) return true;
    return false;
}

}  // namespace pcltest
