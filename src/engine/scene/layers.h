// Names of the 32 object layers ("Default", "UI", "Player", "Effect2"...). Layer 0 is "Default";
// the others are named by content when the game starts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Braxo {

class Layers {
  public:
    static constexpr int kCount = 32;

    // The layer of that name, or -1.
    static int fromName(std::string_view name);
    // The name of a layer; empty when it has none or is out of range.
    static const std::string& name(int layer);
    static void setName(int layer, std::string name);  // out of range does nothing
    // A mask of the named layers; unknown names add nothing.
    static uint32_t mask(std::initializer_list<std::string_view> names);
};

}  // namespace Braxo
