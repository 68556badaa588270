// The card bomb DeathCard: cards of bomb base 21 thrown one by one to random points in two areas
// beside the unit, from where the card container dives them at targets.
#pragma once

#include "battle/controller/player_bomb_base.h"

namespace Braxo::Play {

class mbPlayerBomb008 : public mbPlayerBombBase {
    BRAXO_OBJECT(mbPlayerBomb008, mbPlayerBombBase)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 21;

    Ref<mbBulletMan> m_Bman;
    Ref<mbPlayerMan> m_PlayerMan;
    float m_DeathCardSpeed = 50;
    float m_BomLaunchTime = 5.5f;
    int m_BomLaunchNum = 20;
    float m_SeStart = 0.3f;
    float m_LoopSeStart = 0.1f;
    float m_LoopSeStop = 0;
    Ref<GameObject> m_BombObj;
    Ref<GameObject> m_EffectObj;
    int m_Atr = 0;
    Ref<AudioSource> m_AudioSource;

    Routine LaunchAction();

    static void describe(Type<mbPlayerBomb008>& type);

  protected:
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
