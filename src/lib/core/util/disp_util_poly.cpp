// Convexity class of a 2D polygon.
#include "disp/util.h"

namespace {
// Sorts an edge by whether it runs forwards (-1) or backwards (1) in x, with y deciding when x
// stands still. Opposite classes therefore have opposite signs.
int dirClass(float dx, float dy) {
    if (dx > 0) return -1;
    if (dx < 0) return 1;
    if (dy > 0) return -1;
    if (dy < 0) return 1;
    return 0;
}
}  // namespace

// Gives 3 or 4 for a convex outline by its turning sense, 0 for a non-convex one, 2 for a
// degenerate one and 1 for a straight line that doubles back more than twice. The square (0,0),
// (1,0), (1,1), (0,1) turns positive and gives 3.
i32 diClassifyPolygon2(i32 n, const float* p) {
    if (n < 3) return 2;
    i32 first = 1;
    while (first < n && p[2 * first] == p[0] && p[2 * first + 1] == p[1]) ++first;
    if (first == n) return 2;

    float dx = p[2 * first] - p[0], dy = p[2 * first + 1] - p[1];
    int cls = dirClass(dx, dy);
    int changes = 0, sign = 0;
    float px = p[2 * first], py = p[2 * first + 1];
    // The points after the first distinct one, then point 0, then the first distinct one again.
    const i32 visits = (n - first - 1) + 2;
    for (i32 k = 0; k < visits; ++k) {
        const i32 i = k < n - first - 1 ? first + 1 + k : (k == n - first - 1 ? 0 : first);
        const float ex = p[2 * i] - px, ey = p[2 * i + 1] - py;
        px = p[2 * i];
        py = p[2 * i + 1];
        // A repeated point has no direction, so the previous edge is kept for the next turn.
        if (ex == 0 && ey == 0) continue;
        const int c = dirClass(ex, ey);
        if (c == -cls) ++changes;
        const float turn = ey * dx - ex * dy;
        if (turn > 0) {
            if (sign == -1) return 0;
            sign = 1;
        } else if (turn < 0) {
            if (sign == 1) return 0;
            sign = -1;
        }
        dx = ex;
        dy = ey;
        cls = c;
    }
    // Going once round a convex outline reverses the direction class twice. More reversals with a
    // steady turn mean it winds round more than once, as a five-pointed star does.
    if (changes > 2) return sign ? 0 : 1;
    return sign == 1 ? 3 : sign == -1 ? 4 : 2;
}
