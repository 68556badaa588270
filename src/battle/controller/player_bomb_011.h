// The cutting bomb CuttingInTwo: a slash presentation while the game stands still, then one hit on
// every living target, every enemy bullet cancelled and time running again.
#pragma once

#include <string_view>

#include "battle/controller/player_bomb_base.h"
#include "core/sound/se_id.h"

namespace Braxo::Play {

class mbEntryMan;

class mbPlayerBomb011 : public mbPlayerBombBase {
    BRAXO_OBJECT(mbPlayerBomb011, mbPlayerBombBase)
  public:
    static constexpr int EFFECT_ID1 = 41;
    static constexpr int EFFECT_ID2 = 42;
    static constexpr std::string_view DAMAGE_INTERVAL = "DamageInterval";
    static constexpr float OUT_VAL_Z_PLUS = 46;
    static constexpr float OUT_VAL_Z_MINUS = -20;

    Ref<mbEntryMan> m_entrymanager;
    float m_BombTime = 0;
    Ref<mbBulletMan> m_Bman;

    Routine LaunchAction();
    Routine CameraAction();
    Routine EffectAction(Ref<GameObject> object, float delay, float length);
    Routine SoundAction(Sys::eSeId id, float delay);

    static void describe(Type<mbPlayerBomb011>& type);

  protected:
    void onStart() override;
};

}  // namespace Braxo::Play
