// The holy light bomb: a cross, then a laser of bomb base 31 standing on the unit, and a heal when
// the unit's HP share is low.
#pragma once

#include "battle/controller/player_bomb_base.h"

namespace Braxo::Play {

class mbEntryMan;

class mbPlayerBomb010 : public mbPlayerBombBase {
    BRAXO_OBJECT(mbPlayerBomb010, mbPlayerBombBase)
  public:
    static constexpr int LASER_ID = 31;
    static constexpr int CROSS_ID = 32;
    static constexpr int HEAL_ID = 33;
    static constexpr int HEAL_UI_ID = 34;
    static constexpr float OUT_VAL_Z_PLUS = 46;
    static constexpr float OUT_VAL_Z_MINUS = -20;

    Ref<mbEntryMan> m_entrymanager;
    Ref<mbBulletMan> m_bulletManager;
    float m_BombTime = 0;
    Ref<AudioSource> m_AudioSource;

    Routine BombAction();
    Routine HealAction();

    static void describe(Type<mbPlayerBomb010>& type);

  protected:
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
