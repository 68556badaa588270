#include "core/types.h"

#include "core/game_manager.h"
#include "core/scene_parts.h"
#include "core/sound/sound.h"
#include "core/sound/voice.h"
#include "core/support.h"
#include "core/text_util.h"
#include "engine/audio/audio_mixer.h"

namespace Braxo::Sys {

void registerCoreTypes() {
    registerType<mbGameManager>();
    registerType<mbAudioList>();
    registerType<mbSoundSupportBase>();
    registerType<mbAnimSupportBase>();
    registerType<soSeSpec>();
    registerType<soBgmSpec>();
    registerType<soJingleSpec>();
    // The mixer is content: its description is a data asset of the boot set.
    registerType<MixerDescription>();
    registerType<mbAlertView>();
    registerType<mbTapSign>();
    registerType<mbCameraAdjust>();
    registerType<mbCameraAdjust2>();
    registerType<mbBackground>();
    registerType<mbWait>();
    registerType<Velk::aMb>();
    // Names that stored data and content may use for the same kinds.
    enumInfoOf<eVoiceKind>().addAlias("Stage", static_cast<int64_t>(eVoiceKind::Bomb));
    enumInfoOf<eVoiceKind>().addAlias("Boss", static_cast<int64_t>(eVoiceKind::BossStart));
    enumInfoOf<eVoiceKind>().addAlias("WelcomeBack", static_cast<int64_t>(eVoiceKind::WelcomeBack1));
}

}  // namespace Braxo::Sys
