/*
 * Plays sound effects found either by number or by list and effect name. Both ways end in
 * playOneShotInFrame or playInFrame, which note the id in s_playInFrame so that the same sound
 * starts once a frame however many callers ask for it. Update empties that list and has to run
 * every frame, or a sound once played would stay blocked. Pause remembers the sources it paused
 * for UnPause.
 */
#include "core/sound/se.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/base/format.h"

namespace Braxo::Sys {

std::vector<eSeId> cSe::s_playInFrame;
std::vector<Ref<AudioSource>> cSe::s_pauseList;
std::shared_ptr<soSeSpec> cSe::s_seSpec;

void cSe::Init() {
    s_playInFrame.clear();
    s_pauseList.clear();
    s_seSpec = loadBuiltInRecord<soSeSpec>("Sound/SeSpec");
}

void cSe::Update() {
    s_playInFrame.clear();
}

const std::vector<cSeSpec>& cSe::spec() {
    // An empty list to refer to while no record is loaded, so callers can loop without a check.
    static const std::vector<cSeSpec> none;
    return s_seSpec ? s_seSpec->spec : none;
}

namespace {

// The player of a sound id in its list; `load` brings the list in when it is not loaded yet.
Ref<AudioSource> audioSourceOf(const soSeSpec* specs, eSeId id, bool load) {
    const int value = static_cast<int>(id);
    // An id is section * SECT_SIZE + index, both counted from 1. Section 2 with index 3 means the
    // second record and the third source of its list; a remainder of 0 names no sound.
    if (!specs || value <= 99 || value % cSe::SECT_SIZE <= 0) return {};
    const int section = value / cSe::SECT_SIZE;
    const int index = value % cSe::SECT_SIZE;
    if (section > static_cast<int>(specs->spec.size())) return {};
    const std::string& prefab = specs->spec[static_cast<size_t>(section - 1)].prefab;
    mbAudioList* list = load ? cSoundSource::LoadSe(prefab) : cSoundSource::GetSe(prefab);
    if (!list || static_cast<int>(list->audioList.size()) < index) return {};
    return list->GetAudioSource(index - 1);
}

}  // namespace

Ref<AudioSource> cSe::GetAudioSource(eSeId id) {
    return audioSourceOf(s_seSpec.get(), id, true);
}

bool cSe::IsPlayInFrame(eSeId id) {
    return std::find(s_playInFrame.begin(), s_playInFrame.end(), id) != s_playInFrame.end();
}

void cSe::AddPlayInFrame(eSeId id) {
    if (id != eSeId::None && !IsPlayInFrame(id)) s_playInFrame.push_back(id);
}

void cSe::playOneShotInFrame(eSeId id, AudioSource& player) {
    // None is never noted, so a sound without an id is not limited to once a frame.
    if (id != eSeId::None && IsPlayInFrame(id)) return;
    player.playOneShot(player.clip());
    AddPlayInFrame(id);
}

void cSe::playInFrame(eSeId id, AudioSource& player, bool loop) {
    if (id != eSeId::None && IsPlayInFrame(id)) return;
    player.setLoop(loop);
    player.play();
    AddPlayInFrame(id);
}

void cSe::PlayOneShot(eSeId id) {
    if (auto player = GetAudioSource(id)) playOneShotInFrame(id, *player);
}

void cSe::PlayOneShot(std::string_view idName) {
    PlayOneShot(cSys::EnumParse(idName, eSeId::None));
}

Ref<AudioSource> cSe::Play(eSeId id, bool loop) {
    auto player = GetAudioSource(id);
    // The source is returned even when the sound was already started in this frame and this call
    // left it alone.
    if (player) playInFrame(id, *player, loop);
    return player;
}

Ref<AudioSource> cSe::Play(std::string_view idName, bool loop) {
    return Play(cSys::EnumParse(idName, eSeId::None), loop);
}

void cSe::Stop(eSeId id) {
    // A sound whose list is not loaded is not playing: nothing to load for stopping it (a gimmick that
    // goes with the battle scene would otherwise reload an unloaded list).
    if (auto player = audioSourceOf(s_seSpec.get(), id, false)) player->stop();
}

void cSe::Stop(std::string_view idName) {
    Stop(cSys::EnumParse(idName, eSeId::None));
}

void cSe::StopAll() {
    for (const auto& record : spec()) {
        mbAudioList* list = cSoundSource::GetSe(record.prefab);
        if (!list) continue;
        for (auto& player : list->audioList)
            if (player && player->isPlaying()) player->stop();
    }
}

void cSe::Pause() {
    // Releases an earlier pause first, so that a second Pause does not enter the same sources
    // twice.
    UnPause();
    for (const auto& record : spec()) {
        mbAudioList* list = cSoundSource::GetSe(record.prefab);
        if (!list) continue;
        for (auto& player : list->audioList) {
            if (!player) continue;
            // Sources are paused and noted whether or not they are playing; only lists already
            // loaded are visited.
            player->pause();
            s_pauseList.push_back(player);
        }
    }
}

void cSe::UnPause() {
    for (auto& player : s_pauseList)
        if (player) player->unPause();
    s_pauseList.clear();
}

std::string cSe::correctName(std::string_view name) {
    // A name that has the prefix passes unchanged, so callers may give either form.
    if (name.starts_with(SE_)) return std::string(name);
    return std::string(SE_) + std::string(name);
}

Ref<AudioSource> cSe::GetAudioSource(std::string_view list, std::string_view effect) {
    mbAudioList* audioList = cSoundSource::LoadSe(correctName(list));
    if (!audioList) return {};
    return audioList->GetAudioSource(std::string_view(correctName(effect)));
}

eSeId cSe::getSeId(std::string_view list, std::string_view effect) {
    const std::string listName = correctName(list);
    for (const auto& record : spec()) {
        if (record.prefab != listName) continue;
        std::string_view bare = effect;
        // The prefix is taken off because enum names are built from the record's label: label
        // "Menu" and effect "Ok" look up "Menu_Ok". A name the enum lacks gives None.
        if (bare.starts_with(SE_)) bare.remove_prefix(SE_.size());
        return cSys::EnumParse(format("{0}_{1}", record.label, bare), eSeId::None);
    }
    return eSeId::None;
}

void cSe::PlayOneShot(std::string_view list, std::string_view effect) {
    // An effect that is in the list but has no enum value still plays, under the id None and so
    // without the limit of once a frame.
    if (auto player = GetAudioSource(list, effect)) playOneShotInFrame(getSeId(list, effect), *player);
}

Ref<AudioSource> cSe::Play(std::string_view list, std::string_view effect, bool loop) {
    auto player = GetAudioSource(list, effect);
    if (player) playInFrame(getSeId(list, effect), *player, loop);
    return player;
}

bool cSe::IsPlayInFrame(std::string_view list, std::string_view effect) {
    const eSeId id = getSeId(list, effect);
    return id != eSeId::None && IsPlayInFrame(id);
}

void cSe::AddPlayInFrame(std::string_view list, std::string_view effect) {
    AddPlayInFrame(getSeId(list, effect));
}

}  // namespace Braxo::Sys
