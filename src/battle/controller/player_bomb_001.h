// The Saint bomb: a laser held on a named part of the unit, whose hits the collision code deals.
#pragma once

#include <string>

#include "battle/controller/player_bomb_base.h"

namespace Braxo::Play {

class mbEntryMan;

class mbPlayerBomb001 : public mbPlayerBombBase {
    BRAXO_OBJECT(mbPlayerBomb001, mbPlayerBombBase)
  public:
    static constexpr int BOMB_ID = 0;

    float m_DeleteTime = 3;
    Vector3 m_OffsetPos;
    Ref<GameObject> m_BombObj;
    Ref<mbEntryMan> m_Eman;
    Ref<mbBulletMan> m_Bman;
    float m_LaserSeStart = 0.1f;
    float m_LaserSeStop = 3;
    std::string m_TargetName;
    Ref<AudioSource> m_AudioSource;

    void SetParams();
    Routine SeAction();
    Routine SkillAction();

    static void describe(Type<mbPlayerBomb001>& type);

  protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
