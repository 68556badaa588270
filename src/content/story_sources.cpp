/*
 * Builds, loads and drops story sets, and decides whether a story should play. Each kind's holder
 * keeps one selected id and at most one set: Download selects the id and starts the load,
 * instance() makes the set when it is missing, and Unload drops it. A set gets its pictures
 * through its atlas and its voices through the sound source. The stage kinds first turn a stage id
 * into a story id, and both the bundle names and the seen marks use that story id.
 */
#include "content/story_sources.h"

#include "content/asset_names.h"
#include "content/resources.h"
#include "content/story_bundles.h"
#include "content/version.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_setting.h"
#include "core/local_value.h"
#include "core/sound/sound.h"
#include "core/sound/voice.h"
#include "engine/audio/audio_source.h"

namespace Braxo::Sys {

// The bundle name is copied into m_assetBundleName and moved only into m_atlas, which is
// initialised after the two strings. Moving it in the first initialiser would hand the atlas a
// moved-from name.
cStory::cStory(std::string assetBundleName, std::string assetPath, std::string voicePath)
    : m_assetBundleName(assetBundleName),
      m_voicePath(std::move(voicePath)),
      m_atlas(std::move(assetBundleName), std::move(assetPath)) {}

// Looked up on each use rather than kept: the sound root that holds the list is made anew when the
// game starts again, and a kept pointer would outlive it.
mbAudioList* cStory::audioList() {
    // An empty path means the set has no voices, so nothing is looked up or logged.
    if (m_voicePath.empty()) return nullptr;
    mbAudioList* list = cSoundSource::LoadOther(m_voicePath);
    // m_voicesLoaded still holds the previous call's result here, so a successful load is logged
    // once, while a failing one is logged on each call.
    if (!m_voicesLoaded) cDebug::LogFormat("cResource.Load({0}):{1}", m_voicePath, list ? "loaded" : "none");
    m_voicesLoaded = list != nullptr;
    return list;
}

void cStory::Unload() {
    // The clip is stopped before its list is unloaded, and the flag is cleared so that a second
    // Unload does not release the list twice.
    if (m_voicesLoaded) {
        StopVoice();
        cSoundSource::UnloadOther(m_voicePath);
        m_voicesLoaded = false;
    }
    // Forgets the atlas and removes the bundle with its assets.
    m_atlas.Unload();
    // Asked after the atlas has unloaded, so the removal runs only if the bundle is still
    // registered then.
    if (cResources::IsRegistAssetBundle(m_assetBundleName))
        cResources::RemoveAssetBundle(m_assetBundleName, true);
}

void cStory::PlayVoice(const std::string& name) {
    // This must come before m_audio is replaced below, because m_audio is the only handle to the
    // clip that is playing. The old clip therefore stops even when the new name or the whole list
    // is missing.
    StopVoice();
    mbAudioList* list = audioList();
    if (!list) return;
    // An unknown name leaves m_audio empty, and isVoicePlaying() then answers false.
    m_audio = list->Find(name);
    if (!m_audio) return;
    m_audio->setOutput(cVoice::eventGroup);
    m_audio->setLoop(false);
    m_audio->play();
}

void cStory::StopVoice() {
    if (m_audio) m_audio->stop();
}

bool cStory::isVoicePlaying() const {
    return m_audio && m_audio->isPlaying();
}

}  // namespace Braxo::Sys

namespace Braxo::Common {

using Sys::cAssetNameManager;
using Sys::cLocalValue;

namespace {

// A unit id is its own story id; the stage kinds can return -1 when no story bundle is listed.
template <eStoryKind Kind>
int64_t storyOf(int64_t id) {
    if constexpr (Kind == eStoryKind::PreStage)
        return cPreStageStory::getStoryId(id);
    else if constexpr (Kind == eStoryKind::Stage)
        return cStageStory::getStoryId(id);
    else
        return id;
}

template <eStoryKind Kind>
std::unique_ptr<Sys::cStory> makeSet(int64_t id) {
    // The three names come from the story id, not the stage id: if stage 12003 falls back to story
    // 12000, the bundle, atlas and voice paths are all built from 12000.
    int64_t story = storyOf<Kind>(id);
    if constexpr (Kind == eStoryKind::PreStage)
        return std::make_unique<Sys::cStory>(cAssetNameManager::GetPreStageStoryAssetBundleName(story),
                                             cAssetNameManager::GetPreStageStoryAssetPath(story),
                                             cAssetNameManager::GetPreStageStoryVoicePath(story));
    else if constexpr (Kind == eStoryKind::Stage)
        return std::make_unique<Sys::cStory>(cAssetNameManager::GetStageStoryAssetBundleName(story),
                                             cAssetNameManager::GetStageStoryAssetPath(story),
                                             cAssetNameManager::GetStageStoryVoicePath(story));
    else
        return std::make_unique<Sys::cStory>(
            cAssetNameManager::GetUnitStoryAssetBundleName(static_cast<int>(story)),
            cAssetNameManager::GetUnitStoryAssetPath(static_cast<int>(story)),
            cAssetNameManager::GetUnitStoryVoicePath(static_cast<int>(story)));
}

template <eStoryKind Kind>
bool seen(int64_t story) {
    if constexpr (Kind == eStoryKind::PreStage)
        return cLocalValue::IsPreStageStory(story);
    else if constexpr (Kind == eStoryKind::Stage)
        return cLocalValue::IsStageStory(story);
    else
        return cLocalValue::IsUnitStory(story);
}

template <eStoryKind Kind>
void markSeen(int64_t story) {
    if constexpr (Kind == eStoryKind::PreStage)
        cLocalValue::SetPreStageStory(story);
    else if constexpr (Kind == eStoryKind::Stage)
        cLocalValue::SetStageStory(story);
    else
        cLocalValue::SetUnitStory(story);
}

}  // namespace

template <eStoryKind Kind>
Sys::cStory& cStoryHolder<Kind>::instance() {
    // s_id is read only while no set is held. Changing it does not alter an existing set, so
    // switching stories takes an Unload first.
    if (!s_instance) s_instance = makeSet<Kind>(s_id);
    return *s_instance;
}

template <eStoryKind Kind>
void cStoryHolder<Kind>::Download(int64_t id) {
    // The opening story is reloaded on every call, even for the same id. A stage's set is kept
    // when the same stage is asked for again and dropped when the id changes.
    if constexpr (Kind == eStoryKind::PreStage) {
        Unload();
    } else if constexpr (Kind == eStoryKind::Stage) {
        if (id != s_id) Unload();
    }
    // The new id is selected in every case; a unit set still held for another unit stays as it
    // is (the story window unloads it at the end of each unit story).
    s_id = id;
    // s_id must be assigned before this call, since instance() may build the new set from it.
    instance().Download();
}

template <eStoryKind Kind>
void cStoryHolder<Kind>::Unload() {
    if (!s_instance) return;
    s_instance->Unload();
    s_instance.reset();
}

template <eStoryKind Kind>
bool cStoryHolder<Kind>::isDownloaded() {
    // A unit without a set answers false and creates nothing. The stage kinds go through
    // instance(), which creates the set for the selected id. The picture and voice calls below
    // follow the same split.
    if constexpr (Kind == eStoryKind::Unit)
        if (!s_instance) return false;
    return instance().isDownloaded();
}

template <eStoryKind Kind>
Ref<Material> cStoryHolder<Kind>::GetMaterial(int id) {
    if constexpr (Kind == eStoryKind::Unit)
        if (!s_instance) return {};
    return instance().GetMaterial(id);
}
template <eStoryKind Kind>
Ref<Material> cStoryHolder<Kind>::GetMaterial(std::string_view name) {
    if constexpr (Kind == eStoryKind::Unit)
        if (!s_instance) return {};
    return instance().GetMaterial(name);
}
template <eStoryKind Kind>
Ref<Sprite> cStoryHolder<Kind>::GetSprite(int id) {
    if constexpr (Kind == eStoryKind::Unit)
        if (!s_instance) return {};
    return instance().GetSprite(id);
}
template <eStoryKind Kind>
Ref<Sprite> cStoryHolder<Kind>::GetSprite(std::string_view name) {
    if constexpr (Kind == eStoryKind::Unit)
        if (!s_instance) return {};
    return instance().GetSprite(name);
}

template <eStoryKind Kind>
void cStoryHolder<Kind>::PlayVoice(const std::string& name) {
    if constexpr (Kind == eStoryKind::Unit)
        if (!s_instance) return;
    instance().PlayVoice(name);
}
template <eStoryKind Kind>
void cStoryHolder<Kind>::StopVoice() {
    if constexpr (Kind == eStoryKind::Unit)
        if (!s_instance) return;
    instance().StopVoice();
}
template <eStoryKind Kind>
bool cStoryHolder<Kind>::isVoicePlaying() {
    if constexpr (Kind == eStoryKind::Unit)
        if (!s_instance) return false;
    return instance().isVoicePlaying();
}

template <eStoryKind Kind>
bool cStoryHolder<Kind>::IsExist(int64_t id) {
    // The debug switch hides the story before the version list is consulted.
    if constexpr (Kind == eStoryKind::PreStage)
        return !Sys::cDebugSetting::isNoStory1() && cPreStageStory::getStoryId(id) >= 0;
    else if constexpr (Kind == eStoryKind::Stage)
        return !Sys::cDebugSetting::isNoStory2() && cStageStory::getStoryId(id) >= 0;
    else
        return Sys::cVersion::IsExist(cAssetNameManager::GetUnitStoryAssetBundleName(static_cast<int>(id)));
}

template <eStoryKind Kind>
bool cStoryHolder<Kind>::IsDone(int64_t id) {
    if constexpr (Kind == eStoryKind::Unit) {
        return IsExist(id) && seen<Kind>(id);
    } else {
        // Seen marks belong to the story id, so difficulties that share a story share its mark: if
        // 12001 and 12002 both fall back to 12000, seeing it from one marks it for both. The debug
        // switches tested in IsExist do not affect this answer.
        int64_t story = storyOf<Kind>(id);
        return story >= 0 && seen<Kind>(story);
    }
}

template <eStoryKind Kind>
void cStoryHolder<Kind>::SetDone(int64_t id) {
    // Only the stage and unit kinds replace -1 with the selected id; the opening story needs its
    // stage id passed in.
    if constexpr (Kind != eStoryKind::PreStage)
        if (id == -1) id = s_id;
    if constexpr (Kind == eStoryKind::Unit) {
        // A unit is marked only when its bundle is listed, matching the test in IsDone.
        if (IsExist(id)) markSeen<Kind>(id);
    } else {
        int64_t story = storyOf<Kind>(id);
        if (story >= 0) markSeen<Kind>(story);
    }
}

template <eStoryKind Kind>
bool cStoryHolder<Kind>::ShouldPlay(int64_t id) {
    // Existence comes first, so no setting can start a story that has no bundle. Settings other
    // than the two named below play it every time.
    if (!IsExist(id)) return false;
    switch (Sys::cGameSetting::storyEventSetting()) {
        case Sys::eStoryEventSetting::Disable:
            return false;
        case Sys::eStoryEventSetting::OnlyFirst:
            return !IsDone(id);
        default:
            return true;
    }
}

// The template bodies live in this file, so each kind needs its instantiation here to match the
// extern declaration in the header. A new kind needs both lines.
template class cStoryHolder<eStoryKind::PreStage>;
template class cStoryHolder<eStoryKind::Stage>;
template class cStoryHolder<eStoryKind::Unit>;

int64_t cPreStageStory::getStoryId(int64_t stageId) {
    return Sys::cStoryBundles::preStageStoryId(stageId);
}
int64_t cStageStory::getStoryId(int64_t stageId) {
    return Sys::cStoryBundles::stageStoryId(stageId);
}

}  // namespace Braxo::Common
