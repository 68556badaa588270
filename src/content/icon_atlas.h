// Icons packed into atlases: an atlas data asset lists its icons by ascending id, each with a
// sprite and the material that draws it. cIconAtlas is the handle code reaches one through:
// it asks for the bundle, loads the atlas from the registry, answers look-ups by id or name,
// makes grey-scale copies of materials for icons shown as unavailable, and unloads.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"

namespace Braxo {
class Material;
class Sprite;
}  // namespace Braxo

namespace Braxo::Common {

class soIconAtlas final : public Object {
    BRAXO_OBJECT(soIconAtlas, Object)
  public:
    class cIcon {
      public:
        int32_t id = 0;
        Ref<Material> mat;
        Ref<Sprite> sp;
        static void describe(Type<cIcon>& type);
    };

    std::vector<cIcon> icon;  // ascending ids
    int32_t count = 0;        // pages (materials) the icons use
    std::vector<Ref<Material>> monoMaterial;
    std::vector<cIcon> m_iconSortByName;  // authored beside the icons; the game does not read it

    // By id: the one-entry cache, then a binary search; the probed icons are remembered.
    const cIcon* GetIcon(int id);
    // By sprite name: the cache, then a scan in order.
    const cIcon* GetIcon(std::string_view name);
    Ref<Material> GetMaterial(int id);
    Ref<Material> GetMaterial(std::string_view name);
    Ref<Sprite> GetSprite(int id);
    Ref<Sprite> GetSprite(std::string_view name);
    bool IsExist(int id) { return GetIcon(id) != nullptr; }
    bool IsExist(std::string_view name) { return GetIcon(name) != nullptr; }
    Ref<Material> GetDefaultMaterial() const;
    // How many icons the last look-up by id probed, for the tests of the search.
    int lastProbes() const { return m_probes; }

    static void describe(Type<soIconAtlas>& type);

  private:
    std::optional<size_t> m_cur;
    int m_probes = 0;
};

class cIconAtlas {
  public:
    static constexpr int32_t INVALID_ID = INT32_MIN;  // asks for the atlas's default material

    cIconAtlas(std::string bundleName, std::string assetPath)
        : m_assetBundleName(std::move(bundleName)), m_assetPath(std::move(assetPath)) {}
    // A built-in atlas, read from the application's own resources.
    explicit cIconAtlas(std::string assetPath) : m_assetPath(std::move(assetPath)) {}

    soIconAtlas* iconAtlas();
    void Download();
    bool IsDownloaded() { return iconAtlas() != nullptr; }
    // For a screen that waits on the atlas: whether it is in, and when it is neither in nor on its
    // way, asks for it again. The atlas is one for all, so another screen or a battle may have let
    // it go after this screen asked, and a plain wait would then last for ever.
    bool Arrived();
    void Unload();

    Ref<Material> GetMaterial(int id);
    Ref<Material> GetMaterial(std::string_view name);
    Ref<Sprite> GetSprite(int id);
    Ref<Sprite> GetSprite(std::string_view name);
    Ref<Material> GetMonoMaterial(int id);
    bool IsExist(int id);
    bool IsExist(std::string_view name);

    const std::optional<std::string>& bundleName() const { return m_assetBundleName; }
    const std::string& assetPath() const { return m_assetPath; }

    // The page of a material: its last character when its name ends in "_" and a digit, else 0.
    static int pageOf(std::string_view materialName);

  private:
    std::optional<std::string> m_assetBundleName;
    std::string m_assetPath;
    Ref<soIconAtlas> m_iconAtlas;
    std::optional<std::vector<std::shared_ptr<Material>>> m_monoMaterial;  // copies made here
    bool m_monoIsAtlas = false;  // the grey array is the atlas's own
};

}  // namespace Braxo::Common
