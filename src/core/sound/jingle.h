// Short musical jingles by id, on one player. Jingle lists are built in and stay loaded once used.
#pragma once

#include <memory>
#include <string_view>

#include "core/sound/sound.h"
#include "engine/reflect/enum.h"

namespace Braxo::Sys {

enum class eJingleId { None = 0, Test = 1, Max = 2 };
BRAXO_ENUM(eJingleId, None, Test, Max)

class cJinglePlayer {
  public:
    void play(const cJingleSpec* spec);
    void stop() { _stop(); }
    void _stop();
    bool isPlaying() const;
    void update() {}

  private:
    const cJingleSpec* m_spec = nullptr;
    Ref<AudioSource> m_audio;
};

class cJingle {
  public:
    static void Init();
    static void Play(eJingleId id);
    static void Play(std::string_view idName);
    static void Stop();
    static bool isPlaying();
    static void Update();
    static const cJingleSpec* getSpec(eJingleId id);

  private:
    static cJinglePlayer s_player;
    static std::shared_ptr<soJingleSpec> s_jingleSpec;
};

}  // namespace Braxo::Sys
