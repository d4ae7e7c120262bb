// Planar highlight analysis parameters, kept in the public display variables.
#pragma once
#include <vector>
#include "disp/api.h"
#include "disp/types.h"

// Plain public settings with a list of values, each with its own on word; a copy duplicates the
// list, so changing one object's items leaves the other's alone.
class DISP_API PlnHiAnalyz {
public:
    struct Item {
        double value;
        i32 on;
        i16 a, b;
        // Explicit, so a bare double never converts silently; a new item starts with on at 1.
        explicit Item(double v) : value(v), on(1), a(0), b(0) {}
    };

    PlnHiAnalyz();
    PlnHiAnalyz(const PlnHiAnalyz&) = default;
    PlnHiAnalyz& operator=(const PlnHiAnalyz&) = default;
    PlnHiAnalyz(PlnHiAnalyz&& o) noexcept;
    PlnHiAnalyz& operator=(PlnHiAnalyz&& o) noexcept;
    ~PlnHiAnalyz() = default;

    i32 mode = 0;
    _Dmatrix3 frame;
    i32 on = 1;
    _Dcolor color = {160, 160, 160};
    i32 count = 3;
    i32 first = 0;
    i32 second = 1;
    i32 index[2] = {-1, -1};
    std::vector<Item> items;
};
