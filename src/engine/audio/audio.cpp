/*
 * Registers the four sound types and ties audio assets to `loadAudioClip`, which decodes the bytes
 * as WAV and, when that fails, hands the reason to the load context and returns null.
 */
#include "engine/audio/audio.h"

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace Braxo {

namespace {

std::shared_ptr<Object> loadAudioClip(std::span<const std::uint8_t> bytes, AssetLoadContext& context) {
    std::string error;
    std::shared_ptr<AudioClip> clip = AudioClip::fromWav(bytes, error);
    if (!clip) context.error(error);
    return clip;
}

}  // namespace

void registerAudioTypes() {
    registerType<AudioClip>();
    registerType<AudioMixer>();
    registerType<AudioMixerGroup>();
    registerType<AudioSource>();
    registerAssetLoader(AssetKind::Audio, loadAudioClip);
}

}  // namespace Braxo
