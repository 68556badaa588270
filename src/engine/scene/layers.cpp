/*
 * Keeps one table of layer names for the whole program; lookups scan it in index order, so the
 * lowest layer wins when names repeat.
 */
#include "engine/scene/layers.h"

#include <array>

namespace Braxo {

namespace {
std::array<std::string, Layers::kCount>& names() {
    static std::array<std::string, Layers::kCount> table = [] {
        std::array<std::string, Layers::kCount> t;
        t[0] = "Default";
        return t;
    }();
    return table;
}
}  // namespace

int Layers::fromName(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    auto& table = names();
    for (int i = 0; i < kCount; ++i)
        if (table[size_t(i)] == name) return i;
    return -1;
}

const std::string& Layers::name(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= kCount) return none;
    return names()[size_t(layer)];
}

void Layers::setName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) return;
    names()[size_t(layer)] = std::move(name);
}

uint32_t Layers::mask(std::initializer_list<std::string_view> list) {
    uint32_t mask = 0;
    // Names at layers 0 and 3 give 1 | 8 = 9; repeating a name changes nothing.
    for (auto n : list)
        if (int layer = fromName(n); layer >= 0) mask |= 1u << layer;
    return mask;
}

}  // namespace Braxo
