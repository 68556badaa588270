/*
 * Runs music on two players: a new piece normally goes to the one that is not current, and waits
 * there for as long as the other takes to fade out. A piece whose bundle is not registered yet is
 * remembered, and started by cBgm::Update once the bundle is there. Update also advances both
 * players, so delays and fades stand still without it. A stopped player queues its bundle's name,
 * and Unload later removes the queued bundles that no player is using.
 */
#include "core/sound/bgm.h"

#include <algorithm>
#include <cmath>

#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_manager.h"
#include "core/sound/sound_assets.h"
#include "engine/audio/audio_system.h"
#include "engine/base/format.h"
#include "engine/scene/engine.h"

namespace Braxo::Sys {
namespace {

constexpr float kMuteWindow = 1.0f;       // seconds the loop stays quiet after a start
constexpr float kIntroMuteWindow = 0.2f;  // the same when an intro leads into the loop
// Used when no span is given: at 1000 a second, a frame of 0.016 s allows a step of 16, far more
// than the whole range from 0 to 1.
constexpr float kInstantFadeSpeed = 1000.0f;

double audioTime() {
    AudioSystem* audio = AudioSystem::current();
    return audio ? audio->time() : 0.0;
}

}  // namespace

// The level itself is not moved: a fade goes on from wherever it stands.
void cBgmPlayer::fadeStart(float start, float target, float span) {
    m_fadeDistVolume = target;
    // The speed is in level units a second: 0 to 1 over 0.5 s gives 2. A level already at 0.4 then
    // needs only 0.3 s to reach 1.
    m_fadeSpeedVolume = span > 0 ? std::fabs(target - start) / span : kInstantFadeSpeed;
}

void cBgmPlayer::changeVolume() {
    if (m_audio0) m_audio0->setVolume(m_sourceVolume * m_fadeVolume);
    // The intro follows the fade at once, while the loop is held at 0 until its quiet window has
    // run out.
    if (m_audio1) m_audio1->setVolume(m_loopDelay > 0 ? 0.0f : m_sourceVolume * m_fadeVolume);
}

void cBgmPlayer::getAudio() {
    m_audio0 = {};
    m_audio1 = {};
    if (!m_spec) return;
    mbAudioList* list = cSoundSource::LoadBgm(m_spec->prefab);
    if (!list) {
        cDebug::Assert(false, format("loop AudioSource missing!!:{0}", m_spec->prefab));
        return;
    }
    m_audio0 = list->GetAudioSource(std::string_view("intro"));
    m_audio1 = list->GetAudioSource(std::string_view("loop"));
    if (!m_audio1) {
        cDebug::Assert(false, format("loop AudioSource missing!!:{0}", m_spec->prefab));
        return;
    }
    // The loop source's own volume becomes the full level for both sources; the fade level from 0
    // to 1 scales it.
    m_sourceVolume = m_audio1->volume();
}

void cBgmPlayer::_play() {
    getAudio();
    if (!m_audio1) return;
    m_audio1->setLoop(true);
    if (!m_audio0 || !m_audio0->clip()) {
        m_audio1->play();
        return;
    }
    // The loop is scheduled on the audio clock for the moment the intro ends: an intro of 4 s
    // started at 10 s puts the loop at 14 s.
    m_audio1->playScheduled(audioTime() + m_audio0->clip()->length());
    m_loopDelay = kIntroMuteWindow;
    const int rate = cSys::targetFrameRate();
    // The window is cut to three frames where that is shorter: at 60 frames a second 0.05 s, while
    // at 10 the 0.2 s stay. A rate below 1 is kept out of the division.
    if (rate >= 1) m_loopDelay = std::min(m_loopDelay, 3.0f / static_cast<float>(rate));
    m_audio0->setLoop(false);
    m_audio0->play();
}

void cBgmPlayer::_stop() {
    if (m_audio0) m_audio0->stop();
    if (m_audio1) m_audio1->stop();
    // This needs m_spec, so it comes before the reset below. The bundle is only queued here, since
    // the same piece may be asked for again before Unload runs.
    if (m_spec) {
        cSoundSource::UnloadBgm(m_spec->prefab);
        if (m_spec->isAssetBundle()) cBgm::AddUnload(*m_spec->abName);
    }
    m_audio0 = {};
    m_audio1 = {};
    m_spec = nullptr;
    m_sourceVolume = 0;
    m_stat = eStat::NONE;
}

void cBgmPlayer::startSounding() {
    m_stat = eStat::PLAY;
    m_fadeVolume = 1;
    m_loopDelay = kMuteWindow;
    changeVolume();
    _play();
}

void cBgmPlayer::delayPlay(const cBgmSpec* spec, float delay) {
    if (spec == m_spec) {
        // A piece that is already sounding, or on its way out, is brought back to full level
        // instead of starting over, and the delay is ignored. One that is still waiting falls
        // through and has its delay set anew.
        if (m_stat == eStat::FADEIN_PLAY || m_stat == eStat::PLAY || m_stat == eStat::FADEOUT_STOP) {
            fadeStart(0, 1, cBgm::FADEIN_SPAN);
            m_stat = eStat::FADEIN_PLAY;
            return;
        }
    } else {
        _stop();
        m_spec = spec;
    }
    if (delay > 0) {
        m_delay = delay;
        m_stat = eStat::DELAY_PLAY;
        return;
    }
    startSounding();
}

void cBgmPlayer::stop(float span) {
    if (span > 0) {
        fadeStart(1, 0, span);
        m_stat = eStat::FADEOUT_STOP;
    } else {
        _stop();
    }
}

void cBgmPlayer::stop() {
    _stop();
}

void cBgmPlayer::playFade(float span) {
    if (span > 0) {
        fadeStart(0, 1, span);
        m_stat = eStat::FADEIN_PLAY;
    } else {
        playNow();
    }
}

void cBgmPlayer::playNow() {
    m_stat = eStat::PLAY;
    m_fadeVolume = 1;
    m_loopDelay = kMuteWindow;
    changeVolume();
}

bool cBgmPlayer::isPlaying() const {
    return (m_audio0 && m_audio0->isPlaying()) || (m_audio1 && m_audio1->isPlaying());
}

void cBgmPlayer::update(float step) {
    switch (m_stat) {
        case eStat::DELAY_PLAY:
            m_delay -= step;
            if (m_delay < 0) startSounding();
            break;
        case eStat::PLAY:
            if (m_loopDelay > 0) {
                m_loopDelay -= step;
                if (m_loopDelay <= 0) changeVolume();
            }
            break;
        case eStat::FADEIN_PLAY:
        case eStat::FADEOUT_STOP: {
            const float most = m_fadeSpeedVolume * step;
            const float gap = m_fadeDistVolume - m_fadeVolume;
            // The last step lands exactly on the target, which is what makes the equality tests
            // below reliable. With speed 2 and a step of 0.1 s the most is 0.2, so a level of 0.9
            // heading for 1 becomes 1, not 1.1.
            m_fadeVolume =
                std::fabs(gap) <= most ? m_fadeDistVolume : m_fadeVolume + (gap > 0 ? most : -most);
            changeVolume();
            if (m_fadeVolume == m_fadeDistVolume) {
                if (m_fadeVolume == 0) {
                    // A finished fade-out releases the sources and resets the state to NONE.
                    _stop();
                } else if (m_fadeVolume == 1) {
                    m_stat = eStat::PLAY;
                }
            }
            break;
        }
        case eStat::NONE:
            break;
    }
}

cBgmPlayer cBgm::s_player[PLAYER_SIZE];
int cBgm::s_playerIndex = 0;
std::vector<std::string> cBgm::s_load;
std::vector<std::string> cBgm::s_unload;
std::vector<std::string> cBgm::s_tmp;
const cBgmSpec* cBgm::s_specToPlay = nullptr;
float cBgm::s_spanToPlay = 0;
std::shared_ptr<soBgmSpec> cBgm::s_bgmSpec;

void cBgm::Init() {
    // The players and s_specToPlay hold plain pointers into the record's list, so they are cleared
    // before the record is replaced.
    for (auto& player : s_player) player = cBgmPlayer();
    s_playerIndex = 0;
    s_load.clear();
    s_unload.clear();
    s_tmp.clear();
    s_specToPlay = nullptr;
    s_spanToPlay = 0;
    s_bgmSpec = loadBuiltInRecord<soBgmSpec>("Sound/BgmSpec");
}

bool cBgm::builtIn() {
    return cDebugSetting::assetBundleFrom() == eAssetBundleFrom::INCLUSION;
}

const cBgmSpec* cBgm::getSpec(eBgmId id) {
    const int value = static_cast<int>(id);
    // Ids count from 1 and the list from 0: SysHome, 2, is element 1. None and ids beyond the list
    // give null, which Play ignores.
    if (!s_bgmSpec || value < 1 || value > static_cast<int>(s_bgmSpec->spec.size())) return nullptr;
    return &s_bgmSpec->spec[static_cast<size_t>(value - 1)];
}

std::string cBgm::GetAssetBundleName(eBgmId id) {
    return format("bgm{0:D4}", static_cast<int>(id));
}

std::string cBgm::GetAssetPath(std::string_view templateName) {
    return format("Assets/ABResources/Sound/Bgm/{0}.prefab", templateName);
}

void cBgm::Play(eBgmId id, float span) {
    const cBgmSpec* spec = getSpec(id);
    if (!spec) return;
    const std::string bundle = GetAssetBundleName(id);
    if (builtIn() || !spec->isAssetBundle() || cSoundAssets::IsRegistAssetBundle(bundle)) {
        // Drops an earlier request still waiting for its bundle, which would otherwise take over
        // from this piece on arrival.
        s_specToPlay = nullptr;
        _play(spec, span);
        return;
    }
    cSoundAssets::PreloadAssetBundles({bundle});
    // A bundle is listed once however often it is asked for, while the request itself is
    // overwritten, so the latest one wins.
    if (std::find(s_load.begin(), s_load.end(), bundle) == s_load.end()) s_load.push_back(bundle);
    s_specToPlay = spec;
    s_spanToPlay = span;
}

void cBgm::Play(std::string_view idName, float span) {
    Play(cSys::EnumParse(idName, eBgmId::None), span);
}

void cBgm::_play(const cBgmSpec* spec, float span) {
    int chosen = 1 - s_playerIndex;
    // A player that already holds the piece is chosen again, so the piece does not sound on both.
    // If A is fading out on player 0 while B is on player 1, asking for A turns player 0 back up
    // and fades B out.
    if (s_player[0].spec() == spec) chosen = 0;
    if (s_player[1].spec() == spec) chosen = 1;
    s_playerIndex = chosen;
    cBgmPlayer& other = s_player[1 - chosen];
    // The span serves twice, as the old piece's fade-out and as the new one's delay. If the other
    // player is silent there is nothing to wait for: a start it has pending is cancelled and the
    // new piece begins without delay.
    if (other.isPlaying()) {
        other.stop(span);
    } else {
        other.stop();
        span = 0;
    }
    s_player[chosen].delayPlay(spec, span);
}

void cBgm::Stop() {
    s_player[s_playerIndex].stop();
}

void cBgm::Stop(float span) {
    s_player[s_playerIndex].stop(span);
}

bool cBgm::isPlaying() {
    return s_player[s_playerIndex].isPlaying();
}

void cBgm::Preload(eBgmId id) {
    if (builtIn()) return;
    const std::string bundle = GetAssetBundleName(id);
    if (!cSoundAssets::IsRegistAssetBundle(bundle)) cSoundAssets::PreloadAssetBundles({bundle});
}

bool cBgm::IsPreloaded(eBgmId id) {
    return builtIn() || cSoundAssets::IsRegistAssetBundle(GetAssetBundleName(id));
}

void cBgm::Update() {
    const float step = gameTime().unscaledDeltaTime();
    s_player[0].update(step);
    s_player[1].update(step);
    s_tmp.clear();
    for (const auto& name : s_load) {
        if (!cSoundAssets::IsRegistAssetBundle(name)) continue;
        if (s_specToPlay && s_specToPlay->abName == name) {
            // The request is taken out before playing, so it is started once.
            const cBgmSpec* spec = std::exchange(s_specToPlay, nullptr);
            _play(spec, s_spanToPlay);
        } else {
            // The bundle arrived, but its piece is no longer the one wanted.
            AddUnload(name);
        }
        s_tmp.push_back(name);
    }
    // Names are removed after the loop because erasing inside it would invalidate the iteration
    // over s_load.
    std::erase_if(s_load, [](const std::string& name) {
        return std::find(s_tmp.begin(), s_tmp.end(), name) != s_tmp.end();
    });
}

void cBgm::AddUnload(std::string_view bundleName) {
    if (std::find(s_unload.begin(), s_unload.end(), bundleName) == s_unload.end())
        s_unload.emplace_back(bundleName);
}

void cBgm::Unload() {
    // A piece stopped and then started again is both queued and in use, and its bundle has to
    // stay. Waiting players count as well, since isAvail covers DELAY_PLAY.
    std::vector<std::string> inUse;
    for (const auto& player : s_player)
        if (player.isAvail() && player.spec() && player.spec()->isAssetBundle())
            inUse.push_back(*player.spec()->abName);
    for (const auto& name : s_unload)
        if (std::find(inUse.begin(), inUse.end(), name) == inUse.end())
            cSoundAssets::RemoveAssetBundle(name, true);
    // Spared names are dropped too; their player queues them again when it stops.
    s_unload.clear();
}

}  // namespace Braxo::Sys
