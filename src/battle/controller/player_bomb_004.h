// The rapid-fire bomb ShootDisturbance: a stream of shots of bomb base 11 fanned at random around
// the unit's aim, with a muzzle flare.
#pragma once

#include "battle/controller/player_bomb_base.h"

namespace Braxo::Play {

class mbPlayerActionBase;
class mbLaunchCollider;

class mbPlayerBomb004 : public mbPlayerBombBase {
    BRAXO_OBJECT(mbPlayerBomb004, mbPlayerBombBase)
  public:
    static constexpr int EFFECT_ID = 2;
    static constexpr int BULLET_LAUNCH_BASE_ID = 11;

    Ref<mbBulletMan> m_Bman;
    Ref<mbPlayerMan> m_PlayerMan;
    Ref<mbPlayerActionBase> m_ActionBase;
    float m_BomLaunchTime = 5.5f;
    float m_SeStart = 0.03f;
    float m_LoopSeStart = 0.1f;
    float m_LoopSeStop = 0;
    Ref<GameObject> m_BombObj;
    Ref<GameObject> m_EffectObj;
    int m_Atr = 0;
    bool m_MuzzleFlare = false;
    Ref<mbLaunchCollider> m_LaunchCollider;

    Routine LaunchAction();
    Routine SeAction();
    void SetMuzzleFlarePos();
    void CreateMuzzleFlare();

    static void describe(Type<mbPlayerBomb004>& type);

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    Ref<GameObject> firstLaunchPoint() const;
    RoutineHandle m_Launch;
    RoutineHandle m_Se;
};

}  // namespace Braxo::Play
