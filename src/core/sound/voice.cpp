/*
 * Plays voice lines whose asset bundles may still have to be downloaded. Each request becomes a
 * cVoicePlayer that goes from Init, by way of Download if its template is not there yet, to Play
 * and then Terminate, driven by cVoice::Update. Finished players and completed preloads move to
 * s_unload, where they hold their bundles until cVoice::Unload is called. Bundle, template, player
 * name and mixer group all derive from the id and the kind's row in kKinds.
 */
#include "core/sound/voice.h"

#include <algorithm>

#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/sound/sound_assets.h"
#include "engine/base/format.h"

namespace Braxo::Sys {
namespace {

enum class Group { None, Stage, Home, Event };

struct KindRow {
    char bundleLetter;   // 0: not a unit voice bundle
    const char* word;    // the unit list template's word
    const char* player;  // the player's name in the list; null: none
    Group group;
};

// By eVoiceKind value: the table of names derived from a kind.
const KindRow kKinds[] = {
    {'x', "", nullptr, Group::None},            // None
    {'a', "gacha", "voice", Group::Home},       // Gacha
    {'b', "levelup", "voice", Group::Home},     // Levelup
    {'c', "limitbreak", "voice", Group::Home},  // Overlimit
    {'d', "stage", "bomb", Group::Stage},       // Bomb
    {'d', "stage", "action", Group::Stage},     // Action
    {'d', "stage", "damage", Group::Stage},     // Damage
    {'d', "stage", "change", Group::Stage},     // Change
    {'e', "intro", "voice", Group::Home},       // Intro
    {0, "", "voice", Group::Event},             // Zuze
    {0, "", "start", Group::Stage},             // BossStart
    {0, "", "attack1", Group::Stage},           // BossAttack1
    {0, "", "attack2", Group::Stage},           // BossAttack2
    {0, "", "attack3", Group::Stage},           // BossAttack3
    {0, "", "damage", Group::Stage},            // BossDamage
    {0, "", "dead", Group::Stage},              // BossDead
    {'f', "pickup", "voice", Group::Home},      // Pickup
    {'x', "", nullptr, Group::None},            // Story
    {'d', "stage", "action2", Group::Stage},    // Action2
    {'g', "welcomeback", "01", Group::Home},    // WelcomeBack1
    {'g', "welcomeback", "02", Group::Home},    // WelcomeBack2
};
const KindRow kNoVoice = {'x', "", nullptr, Group::None};

// The enum value is the row index, so kKinds must keep the order of eVoiceKind. It has 21 rows:
// values 0 to 20 are looked up, while -1 or 21 falls back to kNoVoice, which has no player name
// and therefore never sounds.
const KindRow& rowOf(eVoiceKind kind) {
    const int value = static_cast<int>(kind);
    return value >= 0 && value < static_cast<int>(std::size(kKinds)) ? kKinds[value] : kNoVoice;
}

// Relies on the boss kinds standing together in the enum, from BossStart to BossDead.
bool isBoss(eVoiceKind kind) {
    return kind >= eVoiceKind::BossStart && kind <= eVoiceKind::BossDead;
}

}  // namespace

Ref<AudioMixerGroup> cVoice::stageGroup;
Ref<AudioMixerGroup> cVoice::homeGroup;
Ref<AudioMixerGroup> cVoice::eventGroup;
std::vector<std::shared_ptr<cVoicePlayer>> cVoice::s_player;
std::vector<std::shared_ptr<cVoicePlayer>> cVoice::s_preload;
std::vector<std::shared_ptr<cVoicePlayer>> cVoice::s_unload;

char cVoice::getKindSuffixChar(eVoiceKind kind) {
    const char letter = rowOf(kind).bundleLetter;
    return letter ? letter : 'x';
}

std::string cVoice::getKindSuffixStr(eVoiceKind kind) {
    return rowOf(kind).word;
}

// For id 12, Zuze gives "pvoice0012", a boss kind "boss0012" and Bomb "voice0012d". Kinds can
// share a bundle: Action, Damage, Change and Action2 also give "voice0012d", and all boss kinds of
// an id use one.
std::string cVoice::GetAssetBundleName(int id, eVoiceKind kind) {
    if (kind == eVoiceKind::Zuze) return format("pvoice{0:D4}", id);
    if (isBoss(kind)) return format("boss{0:D4}", id);
    return format("voice{0:D4}{1}", id, std::string(1, getKindSuffixChar(kind)));
}

// Kinds that share a bundle share the template too: Bomb and Action of id 12 both give
// "vo_unit_0012_stage" and differ only in the player picked from that list.
std::string cVoice::GetPrefabName(int id, eVoiceKind kind) {
    if (kind == eVoiceKind::Zuze) return format("vo_zuze_home_{0:D4}", id);
    if (isBoss(kind)) return format("vo_boss_{0:D4}", id);
    return format("vo_unit_{0:D4}_{1}", id, getKindSuffixStr(kind));
}

std::string cVoice::GetAssetPath(std::string_view templateName) {
    return format("Assets/ABResources/Sound/Voice/{0}.prefab", templateName);
}

Ref<AudioMixerGroup> cVoice::GetAudioMixerGroup(eVoiceKind kind) {
    switch (rowOf(kind).group) {
        case Group::Stage:
            return stageGroup;
        case Group::Home:
            return homeGroup;
        case Group::Event:
            return eventGroup;
        case Group::None:
            break;
    }
    return {};
}

std::string cVoicePlayer::getVoiceName(eVoiceKind kind) {
    const char* name = rowOf(kind).player;
    // A null name has to become an empty string here, as a std::string must not be built from a
    // null pointer; play() takes the empty name as nothing to sound.
    return name ? name : "";
}

cVoicePlayer::cVoicePlayer(int id, eVoiceKind kind) {
    init(id, kind);
}

// Only works out the names and loads nothing. The state is Terminate until Play is called, so a
// player made just for a preload stays inert.
void cVoicePlayer::init(int id, eVoiceKind kind) {
    m_id = id;
    m_kind = kind;
    m_assetBundleName = cVoice::GetAssetBundleName(id, kind);
    m_prefabName = cVoice::GetPrefabName(id, kind);
    m_assetPath = cVoice::GetAssetPath(m_prefabName);
    m_audio = {};
    m_stat = eStat::Terminate;
}

bool cVoicePlayer::templateAvailable() const {
    // Availability is tested by actually asking for the template, so a player in Download repeats
    // the request at each Update.
    return static_cast<bool>(cSoundAssets::Load(m_assetPath));
}

void cVoicePlayer::Play() {
    m_stat = eStat::Init;
    // Stepping at once lets a line whose template is already there start within this call rather
    // than at the next Update.
    Update();
}

void cVoicePlayer::play() {
    // Set first so that each early return below leaves the player finished, and cVoice::Update
    // then clears it away; only a started line reaches Play.
    m_stat = eStat::Terminate;
    const std::string name = getVoiceName(m_kind);
    if (name.empty()) return;
    mbAudioList* list = cSoundSource::LoadVoice(m_prefabName);
    if (!list) return;
    // Find leaves the player's group untouched, because the group is chosen by voice kind on the
    // next lines and not by the list's outputList.
    m_audio = list->Find(name);
    if (!m_audio) return;
    m_audio->setOutput(cVoice::GetAudioMixerGroup(m_kind));
    m_audio->setLoop(false);
    m_audio->play();
    m_stat = eStat::Play;
}

void cVoicePlayer::Update() {
    switch (m_stat) {
        case eStat::Init:
            if (templateAvailable()) {
                play();
            } else {
                cSoundAssets::PreloadAssetBundles({m_assetBundleName});
                m_stat = eStat::Download;
            }
            break;
        case eStat::Download:
            // A line whose bundle cannot come is let go unheard rather than waited for.
            if (templateAvailable())
                play();
            else if (cSoundAssets::IsFailedAssetBundle(m_assetBundleName))
                m_stat = eStat::Terminate;
            break;
        case eStat::Play:
            if (!m_audio || !m_audio->isPlaying()) m_stat = eStat::Terminate;
            break;
        case eStat::Terminate:
            break;
    }
}

// The player stays in s_player after this; the next cVoice::Update sees Terminate and queues it
// for unloading.
void cVoicePlayer::Stop() {
    if (m_audio) m_audio->stop();
    m_stat = eStat::Terminate;
}

// False while the line is still waiting for its bundle, even though the player is active.
bool cVoicePlayer::isPlaying() const {
    return m_stat == eStat::Play && m_audio && m_audio->isPlaying();
}

// A voice that was only preloaded, or ended before it sounded, never loaded its list: only its
// bundle goes.
void cVoicePlayer::Unload() {
    // The list instance goes before the bundle it came from. The check also avoids the warning
    // unloadByPath logs for a path that is not in the pool.
    if (cSoundSource::isLive(m_assetPath)) cSoundSource::UnloadVoice(m_prefabName);
    cSoundAssets::RemoveAssetBundle(m_assetBundleName, true);
}

void cVoice::Init() {
    // Needs the group index that cSound::Init fills beforehand; a name the mixer lacks leaves that
    // group empty.
    stageGroup = cSound::GetMixerGroup("vo-STAGE");
    homeGroup = cSound::GetMixerGroup("vo-HOME");
    eventGroup = cSound::GetMixerGroup("vo-EVENT");
    s_player.clear();
    s_preload.clear();
    s_unload.clear();
}

// Keeps one entry per bundle. Bomb and Action of the same unit share bundle and template, so the
// first entry covers both and the bundle is removed once.
void cVoice::addUnload(std::shared_ptr<cVoicePlayer> player) {
    for (const auto& queued : s_unload)
        if (queued->assetBundleName() == player->assetBundleName()) return;
    s_unload.push_back(std::move(player));
}

void cVoice::Update() {
    // Called for its side effect: finished preloads move to s_unload even if nobody asks whether
    // they are done.
    IsDonePreload();
    // Finished players are gathered first, since erasing from s_player inside the loop would
    // invalidate its iterators.
    std::vector<std::shared_ptr<cVoicePlayer>> p_remove;
    for (auto& player : s_player) {
        player->Update();
        if (player->isTerminate()) p_remove.push_back(player);
    }
    for (auto& player : p_remove) {
        std::erase(s_player, player);
        addUnload(player);
    }
}

void cVoice::Play(int id, eVoiceKind kind) {
    if (cDebugSetting::isNoVoice()) return;
    auto player = std::make_shared<cVoicePlayer>(id, kind);
    // Added before it starts, so even a line that ends at once is picked up by Update and its
    // bundle queued for unloading.
    s_player.push_back(player);
    player->Play();
}

// The earliest started player that matches gives the answer, and Stop likewise acts on that one
// alone.
bool cVoice::IsPlaying(int id, eVoiceKind kind) {
    for (auto& player : s_player)
        if (player->IsMatch(id, kind)) return player->isPlaying();
    return false;
}

void cVoice::Stop(int id, eVoiceKind kind) {
    for (auto& player : s_player) {
        if (!player->IsMatch(id, kind)) continue;
        player->Stop();
        return;
    }
}

void cVoice::StopAll() {
    auto all = std::move(s_player);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly. The players are
    // then queued here directly, without waiting for Update.
    s_player.clear();
    for (auto& player : all) {
        player->Stop();
        addUnload(player);
    }
}

void cVoice::Preload(int id, eVoiceKind kind) {
    if (cDebugSetting::isNoVoice()) return;
    auto request = std::make_shared<cVoicePlayer>(id, kind);
    // A template that can already be loaded needs no request, and nothing is queued for unloading
    // on its behalf.
    if (cSoundAssets::Load(request->assetPath())) return;
    // Compared by bundle, so preloading Bomb and then Action of one unit leaves a single pending
    // entry.
    const bool pending = std::any_of(s_preload.begin(), s_preload.end(), [&](const auto& p) {
        return p->assetBundleName() == request->assetBundleName();
    });
    if (!pending) s_preload.push_back(request);
    cSoundAssets::PreloadAssetBundles({request->assetBundleName()});
}

void cVoice::Preload(const std::vector<int>& ids, eVoiceKind kind) {
    for (int id : ids) Preload(id, kind);
}

// A preload whose bundle cannot come (its download failed, or no such bundle) counts as done, so
// that no screen waits on it for ever; the line then goes unheard.
bool cVoice::IsDonePreload() {
    std::vector<std::shared_ptr<cVoicePlayer>> p_remove;
    for (auto& request : s_preload)
        if (cSoundAssets::Load(request->assetPath()) ||
            cSoundAssets::IsFailedAssetBundle(request->assetBundleName()))
            p_remove.push_back(request);
    for (auto& request : p_remove) {
        std::erase(s_preload, request);
        addUnload(request);
    }
    // Also true when nothing was ever preloaded.
    return s_preload.empty();
}

void cVoice::Unload() {
    auto queued = std::move(s_unload);
    s_unload.clear();
    for (auto& player : queued) player->Unload();
}

void cVoice::PlayZuze(int id) {
    // An id of 0 stops every Zuze line, so a new one does not sound over an earlier one.
    StopZuze(0);
    Play(id, eVoiceKind::Zuze);
}

void cVoice::StopZuze(int id) {
    cDebug::LogFormat("cVoice.StopZuze({0})", id);
    if (id != 0) {
        Stop(id, eVoiceKind::Zuze);
        return;
    }
    for (auto& player : s_player)
        if (player->IsMatch(eVoiceKind::Zuze)) player->Stop();
}

// As in StopZuze, 0 stands for any id.
bool cVoice::IsPlayingZuze(int id) {
    if (id != 0) return IsPlaying(id, eVoiceKind::Zuze);
    return std::any_of(s_player.begin(), s_player.end(),
                       [](const auto& p) { return p->IsMatch(eVoiceKind::Zuze) && p->isPlaying(); });
}

void cVoice::PreloadZuze(const std::vector<int>& ids) {
    Preload(ids, eVoiceKind::Zuze);
}

}  // namespace Braxo::Sys
