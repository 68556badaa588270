// Named layers: the 32 layers of scene objects (0 to 31), shared by drawing and physics, with the
// names the game gives them ("Player", "MapGimmick", "Obstacle", ...). Masks have bit i for layer i.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Braxo {

class Layers {
  public:
    static constexpr int kCount = 32;
    static constexpr uint32_t kAll = 0xffffffffu;

    // Names layer `index`; an index outside 0..31 is ignored. Layer 0 is "Default" until renamed.
    static void define(int index, std::string name);
    // The layer of that name, or -1.
    static int index(std::string_view name);
    // The name of a layer, or "" for an unnamed layer or an index outside 0..31.
    static const std::string& name(int index);
    // The mask of the named layers; unknown names add nothing.
    static uint32_t mask(std::initializer_list<std::string_view> names);
    static uint32_t mask(std::span<const std::string> names);
    static uint32_t bit(int index) { return index >= 0 && index < kCount ? 1u << index : 0u; }
};

}  // namespace Braxo
