// Where a story's pictures and voices come from: one loaded story set (its bundle, picture atlas
// and voice list), and the three holders that choose and keep the set of the opening story before
// a stage, of the stage's own scenes, and of a unit. The holders also answer whether a story exists,
// whether it should play under the user's story setting, and remember on the device that it was seen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "content/icon_atlas.h"
#include "engine/scene/component.h"

namespace Braxo {
class AudioSource;
class Material;
class Sprite;
}  // namespace Braxo

namespace Braxo::Sys {

class mbAudioList;

// One story set, owned by its holder.
class cStory {
  public:
    static constexpr int32_t INVALID_ID = Common::cIconAtlas::INVALID_ID;

    cStory(std::string assetBundleName, std::string assetPath, std::string voicePath);

    // Loaded on first use.
    Common::soIconAtlas* iconAtlas() { return m_atlas.iconAtlas(); }
    mbAudioList* audioList();
    void Download() { m_atlas.Download(); }
    bool isDownloaded() { return iconAtlas() != nullptr; }
    void Unload();

    Ref<Material> GetMaterial(int id) { return m_atlas.GetMaterial(id); }
    Ref<Material> GetMaterial(std::string_view name) { return m_atlas.GetMaterial(name); }
    Ref<Sprite> GetSprite(int id) { return m_atlas.GetSprite(id); }
    Ref<Sprite> GetSprite(std::string_view name) { return m_atlas.GetSprite(name); }

    // Stops the last voice and starts the named clip of the voice list, when there is one.
    void PlayVoice(const std::string& name);
    void StopVoice();
    bool isVoicePlaying() const;

  private:
    std::string m_assetBundleName;
    std::string m_voicePath;
    Common::cIconAtlas m_atlas;
    bool m_voicesLoaded = false;  // the voice list was loaded by a play
    Ref<AudioSource> m_audio;
};

}  // namespace Braxo::Sys

namespace Braxo::Common {

enum class eStoryKind { PreStage, Stage, Unit };

// The shared holder; each kind keeps its own selected id and set.
template <eStoryKind Kind>
class cStoryHolder {
  public:
    static constexpr int64_t INVALID_ID = -1;

    // The set of the selected id, created on first use.
    static Sys::cStory& instance();
    static void Download(int64_t id);
    static void Unload();
    static bool isDownloaded();
    static Ref<Material> GetMaterial(int id);
    static Ref<Material> GetMaterial(std::string_view name);
    static Ref<Sprite> GetSprite(int id);
    static Ref<Sprite> GetSprite(std::string_view name);
    static void PlayVoice(const std::string& name);
    static void StopVoice();
    static bool isVoicePlaying();

    static bool IsExist(int64_t id);
    static bool IsDone(int64_t id);
    // -1 stands for the selected id where the kind allows it.
    static void SetDone(int64_t id);
    static bool ShouldPlay(int64_t id);

    // The selected stage or unit.
    static int64_t selected() { return s_id; }

  protected:
    static inline int64_t s_id = INVALID_ID;
    static inline std::unique_ptr<Sys::cStory> s_instance;
};

// The story before a stage starts.
class cPreStageStory : public cStoryHolder<eStoryKind::PreStage> {
  public:
    static int64_t getStoryId(int64_t stageId);
    // The sortie window offers a replay: the story exists and was seen.
    static bool IsShowButton(int64_t stageId) { return IsExist(stageId) && IsDone(stageId); }
};

// The scenes played inside a stage.
class cStageStory : public cStoryHolder<eStoryKind::Stage> {
  public:
    static int64_t getStoryId(int64_t stageId);
};

// A unit's own story.
class cUnitStory : public cStoryHolder<eStoryKind::Unit> {};

extern template class cStoryHolder<eStoryKind::PreStage>;
extern template class cStoryHolder<eStoryKind::Stage>;
extern template class cStoryHolder<eStoryKind::Unit>;

}  // namespace Braxo::Common
