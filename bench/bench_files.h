// What the plot-file benchmarks share: random points on a 160 x 120 mm page and reading a
// file back whole.
#pragma once
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// n + 1 points as float pairs, the same for every call with this n and seed.
inline const std::vector<float>& benchPagePoints(size_t n, unsigned seed) {
    static std::map<std::pair<size_t, unsigned>, std::vector<float>> cache;
    auto it = cache.find({n, seed});
    if (it != cache.end()) return it->second;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> x(0.0f, 160.0f), y(0.0f, 120.0f);
    std::vector<float> v(2 * (n + 1));
    for (size_t i = 0; i < v.size(); i += 2) v[i] = x(rng), v[i + 1] = y(rng);
    return cache.emplace(std::make_pair(n, seed), std::move(v)).first->second;
}

inline std::string benchSlurp(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
