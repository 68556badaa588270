// The picture atlases of the mascot and the tutorial overlay: one atlas handle each, created on
// first use and kept for the process.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Braxo {
class Material;
class Sprite;
}  // namespace Braxo

namespace Braxo::Story {

// The mascot's pictures (by expression id 1..13) and its voices.
class cZuzeAtlas {
  public:
    static constexpr std::string_view BUNDLE = "zuzeatlas";
    static constexpr std::string_view PATH = "Assets/ABResources/Icon/ZuzeAtlas/ZuzeAtlas.asset";
    // Releases the atlas and stops and releases the mascot's voices.
    static void Unload();
    static void Download();
    static bool IsDownloaded();
    static Ref<Sprite> GetSprite(int id);
    static Ref<Material> GetMaterial(int id);
};

// The tutorial overlay's pictures, by sprite name ("Tutorial_" and the script's name).
class cTutorialAtlas {
  public:
    static constexpr std::string_view BUNDLE = "tutorial";
    static constexpr std::string_view PATH = "Assets/ABResources/Icon/Tutorial/Tutorial.asset";
    static void Download();
    static bool IsDownloaded();
    static void Unload();
    static Ref<Sprite> GetSprite(std::string_view name);
    static Ref<Material> GetMaterial(std::string_view name);
};

}  // namespace Braxo::Story
