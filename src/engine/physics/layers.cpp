/*
 * Keeps one table of 32 layer names for the whole process, built on first use with only layer 0
 * named. Masks are built by looking up each name and joining the bits, so a name must be defined
 * before it is asked for.
 */
#include "engine/physics/layers.h"

#include <array>

namespace Braxo {

namespace {
std::array<std::string, Layers::kCount>& table() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> t;
        t[0] = "Default";
        return t;
    }();
    return names;
}
}  // namespace

void Layers::define(int index, std::string name) {
    if (index < 0 || index >= kCount) return;
    table()[static_cast<size_t>(index)] = std::move(name);
}

int Layers::index(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    auto& names = table();
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::name(int index) {
    static const std::string none;
    if (index < 0 || index >= kCount) return none;
    return table()[static_cast<size_t>(index)];
}

uint32_t Layers::mask(std::initializer_list<std::string_view> names) {
    uint32_t m = 0;
    for (auto n : names) m |= bit(index(n));
    return m;
}

uint32_t Layers::mask(std::span<const std::string> names) {
    uint32_t m = 0;
    for (auto& n : names) m |= bit(index(n));
    return m;
}

}  // namespace Braxo
