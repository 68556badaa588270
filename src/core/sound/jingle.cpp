/*
 * Plays jingles by id on a single player that keeps its last source, so repeating a jingle
 * restarts it without another load, while a different one stops it first. Init has to load the
 * record beforehand, as Play does nothing without a spec.
 */
#include "core/sound/jingle.h"

#include "core/debug.h"
#include "core/game_manager.h"

namespace Braxo::Sys {

cJinglePlayer cJingle::s_player;
std::shared_ptr<soJingleSpec> cJingle::s_jingleSpec;

void cJinglePlayer::play(const cJingleSpec* spec) {
    if (spec != m_spec) {
        // Comes before the assignment because _stop clears m_spec.
        _stop();
        m_spec = spec;
        mbAudioList* list = cSoundSource::LoadJingle(spec->prefab);
        m_audio = list ? list->GetAudioSource(0) : Ref<AudioSource>();
    }
    if (!m_audio) return;
    m_audio->setLoop(false);
    m_audio->play();
}

void cJinglePlayer::_stop() {
    if (m_audio) m_audio->stop();
    m_spec = nullptr;
    m_audio = {};
}

bool cJinglePlayer::isPlaying() const {
    return m_audio && m_audio->isPlaying();
}

void cJingle::Init() {
    // The player points into the record's list, so it is reset before the record is replaced.
    s_player = cJinglePlayer();
    s_jingleSpec = loadBuiltInRecord<soJingleSpec>("Sound/JingleSpec");
    cDebug::Assert(s_jingleSpec != nullptr, "Sound/JingleSpec");
}

const cJingleSpec* cJingle::getSpec(eJingleId id) {
    const int value = static_cast<int>(id);
    // Ids count from 1: Test is element 0, and None gives null.
    if (!s_jingleSpec || value < 1 || value > static_cast<int>(s_jingleSpec->spec.size())) return nullptr;
    return &s_jingleSpec->spec[static_cast<size_t>(value - 1)];
}

void cJingle::Play(eJingleId id) {
    if (const cJingleSpec* spec = getSpec(id)) s_player.play(spec);
}

void cJingle::Play(std::string_view idName) {
    Play(cSys::EnumParse(idName, eJingleId::None));
}

void cJingle::Stop() {
    s_player.stop();
}

bool cJingle::isPlaying() {
    return s_player.isPlaying();
}

void cJingle::Update() {
    s_player.update();
}

}  // namespace Braxo::Sys
