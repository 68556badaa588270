// The blood spray bomb: a bat swarm fills the screen; after a lead-in it hits every living target on
// a beat and cancels the enemy bullets in between.
#pragma once

#include <string_view>

#include "battle/controller/player_bomb_base.h"

namespace Braxo::Play {

class mbEntryMan;

class mbPlayerBomb012 : public mbPlayerBombBase {
    BRAXO_OBJECT(mbPlayerBomb012, mbPlayerBombBase)
  public:
    static constexpr int EFFECT_ID1 = 51;
    static constexpr int EFFECT_ID2 = 52;
    static constexpr std::string_view DAMAGE_INTERVAL = "DamageInterval";
    static constexpr float OUT_VAL_Z_PLUS = 46;
    static constexpr float OUT_VAL_Z_MINUS = -20;

    Ref<mbEntryMan> m_entrymanager;
    Ref<mbBulletMan> m_bulletManager;
    Ref<mbBulletMan> m_Bman;
    float m_BombTime = 0;
    float busyTime = 0;
    Ref<AudioSource> m_AudioSource;
    Ref<GameObject> mainObj;
    Ref<GameObject> m_UnitEffect;  // the look that rides on the unit

    Routine LaunchAction();
    Routine EndAction(float wait);

    static void describe(Type<mbPlayerBomb012>& type);

  protected:
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
