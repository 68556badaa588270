// Sound effects by id. One rule matters to every caller: an id starts at most once a frame,
// however many objects ask for it (dozens of bullets hitting in one frame make one hit sound).
// The frame, for this rule, runs from one step of the sound system to the next.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/sound/se_id.h"
#include "core/sound/sound.h"

namespace Braxo::Sys {

class cSe {
  public:
    static constexpr std::string_view SE_ = "se_";
    static constexpr int SECT_SIZE = 100;

    // Loads the spec asset "Sound/SeSpec".
    static void Init();
    // Forgets the ids started since the last step.
    static void Update();

    // The player of an effect, its section's list loaded on first use; none for a header, an id
    // outside the table or an index beyond the list.
    static Ref<AudioSource> GetAudioSource(eSeId id);
    static void PlayOneShot(eSeId id);
    static void PlayOneShot(std::string_view idName);
    // (Re)starts the player unless the id already started this frame; the player either way.
    static Ref<AudioSource> Play(eSeId id, bool loop);
    static Ref<AudioSource> Play(std::string_view idName, bool loop);
    static void Stop(eSeId id);
    static void Stop(std::string_view idName);
    static void StopAll();
    static void Pause();
    static void UnPause();
    static bool IsPlayInFrame(eSeId id);
    static void AddPlayInFrame(eSeId id);
    static void playOneShotInFrame(eSeId id, AudioSource& player);
    static void playInFrame(eSeId id, AudioSource& player, bool loop);

    static void PlayDecide() { PlayOneShot(eSeId::UI_PUB_select); }
    static void PlayError() { PlayOneShot(eSeId::UI_PUB_error); }
    static void PlayCancel() { PlayOneShot(eSeId::UI_PUB_cancel); }
    static void PlayBack() { PlayOneShot(eSeId::UI_PUB_back); }

    // By effect list and effect name ("se_ui_pub", "se_select"); "se_" is put in front when
    // missing.
    static Ref<AudioSource> GetAudioSource(std::string_view list, std::string_view effect);
    static void PlayOneShot(std::string_view list, std::string_view effect);
    static Ref<AudioSource> Play(std::string_view list, std::string_view effect, bool loop);
    static bool IsPlayInFrame(std::string_view list, std::string_view effect);
    static void AddPlayInFrame(std::string_view list, std::string_view effect);
    static eSeId getSeId(std::string_view list, std::string_view effect);
    static std::string correctName(std::string_view name);

    static const std::vector<cSeSpec>& spec();

  private:
    static std::vector<eSeId> s_playInFrame;
    static std::vector<Ref<AudioSource>> s_pauseList;
    static std::shared_ptr<soSeSpec> s_seSpec;
};

}  // namespace Braxo::Sys
