// The bard and ninja skills: a cast effect at the unit, busy time and the icon's cool-down from
// the class table, and nothing else.
#pragma once

#include "battle/skills/player_skill_base.h"

namespace Braxo::Play {

class mbBulletMan;

class mbPlayerSkillClassSong : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkillClassSong, mbPlayerSkillBase)
  public:
    static constexpr int SKILL_ID = 24;
    static constexpr float LAUNCH_EFFECT_LIFE_TIME = 1.0f;

    Ref<mbBulletMan> m_Bman;

    Routine SkillAction();
    static void describe(Type<mbPlayerSkillClassSong>& type);

  protected:
    void FirstFrame() override;
};

#define BRAXO_CLASS_SONG_SKILL(N)                                  \
    class mbPlayerSkill##N final : public mbPlayerSkillClassSong { \
        BRAXO_OBJECT(mbPlayerSkill##N, mbPlayerSkillClassSong)     \
      public:                                                      \
        static void describe(Type<mbPlayerSkill##N>&) {}           \
    };

BRAXO_CLASS_SONG_SKILL(050)
BRAXO_CLASS_SONG_SKILL(051)
BRAXO_CLASS_SONG_SKILL(052)
BRAXO_CLASS_SONG_SKILL(053)
BRAXO_CLASS_SONG_SKILL(054)
BRAXO_CLASS_SONG_SKILL(055)

}  // namespace Braxo::Play
