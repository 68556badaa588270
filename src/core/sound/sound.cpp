/*
 * Turns sound names into playable audio lists and user volumes into mixer levels. A name and kind
 * give a resource path, which is the key into s_entry; on a miss the template is loaded,
 * instantiated under s_SoundRoot and recorded there. Callers then pick a player out of the
 * returned list, which can give it a mixer group from s_groups. cSound::Init has to run before
 * anything is stepped, because Update returns at once until it has finished.
 */
#include "core/sound/sound.h"

#include <cmath>

#include "core/debug.h"
#include "core/sound/bgm.h"
#include "core/sound/jingle.h"
#include "core/sound/se.h"
#include "core/sound/sound_assets.h"
#include "core/sound/voice.h"
#include "core/text_util.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/asset_types.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Sys {
namespace {

// Has to match the bundle form built by GetSeResourcePath, because UnloadSeAsset tells bundle
// lists from built-in ones by this prefix alone; built-in keys start with "Sound/Se/".
constexpr std::string_view kBundleSePrefix = "Assets/ABResources/Sound/Se";

}  // namespace

void mbAudioList::describe(Type<mbAudioList>& type) {
    type.field("nameList", &mbAudioList::nameList);
    type.field("audioList", &mbAudioList::audioList);
    type.field("outputList", &mbAudioList::outputList);
}

// Gives the first match, so of two equal names the later cannot be reached by name. The index also
// serves audioList and outputList, whose lengths may differ, so each user checks it against the
// list it reads.
int mbAudioList::indexOf(std::string_view name) const {
    for (size_t i = 0; i < nameList.size(); ++i)
        if (nameList[i] == name) return static_cast<int>(i);
    return -1;
}

Ref<AudioSource> mbAudioList::GetAudioSource(int index) {
    if (index < 0 || index >= static_cast<int>(audioList.size())) return {};
    Ref<AudioSource> player = audioList[static_cast<size_t>(index)];
    // A group the player already has is kept. A group name missing from s_groups leaves the player
    // without one, and the next call tries again.
    if (player && !player->output() && index < static_cast<int>(outputList.size()))
        player->setOutput(cSound::GetMixerGroup(outputList[static_cast<size_t>(index)]));
    return player;
}

Ref<AudioSource> mbAudioList::GetAudioSource(std::string_view name) {
    const int index = indexOf(name);
    return index < 0 ? Ref<AudioSource>() : GetAudioSource(index);
}

Ref<AudioSource> mbAudioList::Find(std::string_view name) const {
    const int index = indexOf(name);
    if (index < 0 || index >= static_cast<int>(audioList.size())) return {};
    return audioList[static_cast<size_t>(index)];
}

std::optional<std::string> mbAudioList::FindOutput(std::string_view name) const {
    const int index = indexOf(name);
    if (index < 0 || index >= static_cast<int>(outputList.size())) return std::nullopt;
    return outputList[static_cast<size_t>(index)];
}

std::shared_ptr<AudioMixer> cSound::s_mixer;
std::map<std::string, Ref<AudioMixerGroup>, std::less<>> cSound::s_groups;
bool cSound::s_isInit = false;

// Order matters: cVoice::Init looks its groups up by name and needs s_groups filled, and the pool
// gets its fresh root before the four players start. s_isInit comes last, so Update stays idle
// until then. Without a mixer the index is empty and group lookups give none.
void cSound::Init(std::shared_ptr<AudioMixer> mixer) {
    s_mixer = std::move(mixer);
    s_groups.clear();
    if (s_mixer)
        for (auto& group : s_mixer->findGroups("Master"))
            if (group) s_groups[group->name()] = group;
    cSoundSource::Init();
    cBgm::Init();
    cJingle::Init();
    cSe::Init();
    cVoice::Init();
    s_isInit = true;
}

void cSound::Update() {
    if (!s_isInit) return;
    cBgm::Update();
    cJingle::Update();
    cSe::Update();
    cVoice::Update();
}

void cSound::setVolume(std::string_view name, float volume) {
    if (!s_mixer) return;
    // The inner clamp keeps log10 away from zero: a volume of 0 counts as 0.0001 and gives -80 dB,
    // 0.5 gives about -6 dB and 1 gives 0 dB.
    const float level = clamp(20.0f * std::log10(clamp(volume, 0.0001f, 1.0f)), -80.0f, 0.0f);
    s_mixer->setFloat(name, level);
}

float cSound::getVolume(std::string_view name) {
    float level = 0;
    if (!s_mixer || !s_mixer->getFloat(name, level)) return 1;
    // Undoes setVolume: -6 dB reads back as about 0.5, but a volume set to 0 reads back as 0.0001,
    // not 0.
    return std::pow(10.0f, level / 20.0f);
}

Ref<AudioMixerGroup> cSound::GetMixerGroup(std::string_view name) {
    auto found = s_groups.find(name);
    return found == s_groups.end() ? Ref<AudioMixerGroup>() : found->second;
}

// Works on the pooled players directly. A voice line cut off here still counts as active in cVoice
// until its next Update finds the player silent.
void cSound::StopAll() {
    for (auto& player : cSoundSource::GetAllSource())
        if (player) player->stop();
}

Ref<GameObject> cSoundSource::s_SoundRoot;
std::map<std::string, Ref<GameObject>, std::less<>> cSoundSource::s_entry;

// The pooled instances are children of the old root and go with it, so the map is emptied in the
// same step.
void cSoundSource::Init() {
    if (s_SoundRoot) destroyImmediate(s_SoundRoot);
    s_entry.clear();
    s_SoundRoot = GameObject::create("SoundRoot");
    Engine::current().scenes().keepAcrossScenes(*s_SoundRoot);
}

std::string cSoundSource::GetSeResourcePath(std::string_view name, bool isAssetBundle) {
    return isAssetBundle ? format("Assets/ABResources/Sound/Se/{0}.prefab", name)
                         : format("Sound/{0}/{1}", "Se", name);
}

std::string cSoundSource::getResourcePath(std::string_view name, eSoundKind kind) {
    switch (kind) {
        case eSoundKind::BGM:
            return cBgm::GetAssetPath(name);
        case eSoundKind::JINGLE:
            return format("Sound/{0}/{1}", "Jingle", name);
        case eSoundKind::SE:
            // The bundle set wins if it contains the effect list: "se_ui_pub" becomes
            // "Assets/ABResources/Sound/Se/se_ui_pub.prefab", otherwise "Sound/Se/se_ui_pub". The
            // choice is made afresh at each call, from what the set contains at that moment.
            return GetSeResourcePath(name, cSoundAssets::SeContains(GetSeResourcePath(name, true)));
        case eSoundKind::VOICE:
            return cVoice::GetAssetPath(name);
        case eSoundKind::OTHER:
            return std::string(name);
    }
    cDebug::Assert(false, format("Unknown Kind:{0}", static_cast<int>(kind)));
    return {};
}

// An entry can outlast its object, so a key in the map is not enough; the reference has to hold as
// well.
bool cSoundSource::isLive(std::string_view path) {
    auto& entry = s_entry;
    auto found = entry.find(path);
    return found != entry.end() && found->second;
}

mbAudioList* cSoundSource::get(std::string_view name, eSoundKind kind) {
    const std::string path = getResourcePath(name, kind);
    auto& entry = s_entry;
    auto found = entry.find(path);
    if (found == entry.end() || !found->second) return nullptr;
    // The caller does not own this list: it belongs to the pooled instance and is gone after an
    // unload or Init.
    return found->second->getComponent<mbAudioList>().get();
}

mbAudioList* cSoundSource::GetSe(std::string_view name) {
    return get(name, eSoundKind::SE);
}

// Returns the pooled list while its instance is alive; a dead entry is dropped and the list built
// anew. Nothing is recorded when creation fails, so a later call tries again.
mbAudioList* cSoundSource::load(std::string_view name, eSoundKind kind) {
    const std::string path = getResourcePath(name, kind);
    if (path.empty()) return nullptr;
    if (auto found = s_entry.find(path); found != s_entry.end()) {
        if (found->second) return found->second->getComponent<mbAudioList>().get();
        s_entry.erase(found);
    }
    Ref<GameObject> prefab;
    switch (kind) {
        case eSoundKind::BGM:
        case eSoundKind::VOICE:
        case eSoundKind::OTHER:
            prefab = cSoundAssets::Load<GameObject>(path);
            break;
        case eSoundKind::JINGLE:
        case eSoundKind::SE:
            // Jingle paths always begin with "Sound", so only an effect list found in the bundle
            // set, whose path begins with "Assets", takes the other branch.
            if (path.starts_with("Sound")) {
                if (AssetStore::exists()) prefab = AssetStore::current().loadBuiltIn<GameObject>(path);
                // The effects' bundle is fetched again as a battle is left, while the battle still
                // plays: an effect of its lists asked for in between has no built-in list and goes
                // unheard rather than being taken for a missing one.
                if (!prefab && kind == eSoundKind::SE && !cSoundAssets::SeIsDownloaded()) return nullptr;
            } else {
                prefab = cSoundAssets::SeLoad<GameObject>(path);
            }
            break;
    }
    // Init empties s_entry, so it has to come before the new instance is recorded.
    if (!s_SoundRoot) Init();
    Ref<GameObject> instance = cPrefabUtil::Create(prefab.get(), s_SoundRoot.get(), true);
    if (!instance) return nullptr;
    s_entry[path] = instance;
    return instance->getComponent<mbAudioList>().get();
}

void cSoundSource::unload(std::string_view name, eSoundKind kind) {
    const std::string path = getResourcePath(name, kind);
    if (!path.empty()) unloadByPath(path);
}

void cSoundSource::unloadByPath(const std::string& path) {
    auto& entry = s_entry;
    auto found = entry.find(path);
    if (found == entry.end()) {
        cDebug::LogWarning("cannot unload:" + path);
        return;
    }
    Ref<GameObject> instance = found->second;
    entry.erase(found);
    if (instance) destroyImmediate(instance);
}

void cSoundSource::UnloadSeAsset() {
    // The paths are copied out first, since unloadByPath erases from s_entry and would invalidate
    // a loop running over it.
    std::vector<std::string> fromBundle;
    for (auto& [path, instance] : s_entry)
        if (std::string_view(path).starts_with(kBundleSePrefix)) fromBundle.push_back(path);
    for (auto& path : fromBundle) unloadByPath(path);
}

std::vector<Ref<AudioSource>> cSoundSource::GetAllSource() {
    std::vector<Ref<AudioSource>> all;
    for (auto& [path, instance] : s_entry) {
        if (!instance) continue;
        for (auto& player : instance->getComponentsInChildren<AudioSource>(true)) all.push_back(player);
    }
    return all;
}

void mbSoundSupportBase::describe(Type<mbSoundSupportBase>& type) {
    type.field("m_onEnableSe", &mbSoundSupportBase::m_onEnableSe);
    type.field("m_onDisableSe", &mbSoundSupportBase::m_onDisableSe);
    type.field("m_disableSe", &mbSoundSupportBase::m_disableSe);
    type.method("PlaySeOneShot", &mbSoundSupportBase::PlaySeOneShot);
    type.method("PlaySeLoop", &mbSoundSupportBase::PlaySeLoop);
    type.method("StopSe", &mbSoundSupportBase::StopSe);
    type.method("PlayJingle", &mbSoundSupportBase::PlayJingle);
    type.method("PlayBgm", &mbSoundSupportBase::PlayBgm);
    type.method("StopBgm", &mbSoundSupportBase::StopBgm);
}

void mbSoundSupportBase::onEnable() {
    if (m_onEnableSe != eSeId::None && !m_disableSe) cSe::PlayOneShot(m_onEnableSe);
}

void mbSoundSupportBase::onDisable() {
    if (m_onDisableSe != eSeId::None) cSe::PlayOneShot(m_onDisableSe);
}

void mbSoundSupportBase::PlaySeOneShot(std::string id) {
    cSe::PlayOneShot(std::string_view(id));
}

void mbSoundSupportBase::PlaySeLoop(std::string id) {
    cSe::Play(std::string_view(id), true);
}

void mbSoundSupportBase::StopSe(std::string id) {
    cSe::Stop(std::string_view(id));
}

void mbSoundSupportBase::PlayJingle(std::string id) {
    cJingle::Play(std::string_view(id));
}

void mbSoundSupportBase::PlayBgm(std::string id) {
    cBgm::Play(std::string_view(id), 0.5f);
}

void mbSoundSupportBase::StopBgm() {
    cBgm::Stop();
}

void cSeSpec::describe(Type<cSeSpec>& type) {
    type.field("label", &cSeSpec::label);
    type.field("prefab", &cSeSpec::prefab);
}

void soSeSpec::describe(Type<soSeSpec>& type) {
    type.field("spec", &soSeSpec::spec);
}

void cBgmSpec::describe(Type<cBgmSpec>& type) {
    type.field("abName", &cBgmSpec::abName);
    type.field("prefab", &cBgmSpec::prefab);
}

void soBgmSpec::describe(Type<soBgmSpec>& type) {
    type.field("spec", &soBgmSpec::spec);
}

void cJingleSpec::describe(Type<cJingleSpec>& type) {
    type.field("prefab", &cJingleSpec::prefab);
}

void soJingleSpec::describe(Type<soJingleSpec>& type) {
    type.field("spec", &soJingleSpec::spec);
}

// Defined here and not in the header, so other source files can link only against the record types
// instantiated below; a new spec type needs its own line there. The result is null without an
// asset store or an asset at the path.
template <class T>
std::shared_ptr<T> loadBuiltInRecord(std::string_view path) {
    if (!AssetStore::exists()) return nullptr;
    auto asset = AssetStore::current().loadBuiltIn<DataAsset>(path);
    return asset ? asset->record<T>() : nullptr;
}

template std::shared_ptr<soSeSpec> loadBuiltInRecord<soSeSpec>(std::string_view);
template std::shared_ptr<soBgmSpec> loadBuiltInRecord<soBgmSpec>(std::string_view);
template std::shared_ptr<soJingleSpec> loadBuiltInRecord<soJingleSpec>(std::string_view);

}  // namespace Braxo::Sys
