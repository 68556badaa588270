// The flame dance bomb DanceOfFlame: two or four flame throwers of bomb base 22 beside the unit swing
// to and fro in mirrored pairs.
#pragma once

#include <vector>

#include "battle/controller/player_bomb_base.h"

namespace Braxo::Play {

class mbEntryMan;

class mbPlayerBomb009 : public mbPlayerBombBase {
    BRAXO_OBJECT(mbPlayerBomb009, mbPlayerBombBase)
  public:
    static constexpr int BULLET_LAUNCH_BASE_ID = 22;
    static constexpr float OUT_VAL_Z_PLUS = 46;
    static constexpr float OUT_VAL_Z_MINUS = -20;

    Ref<GameObject> m_bombObj;
    Ref<mbEntryMan> m_entrymanager;
    Ref<mbBulletMan> m_bulletManager;
    float m_BombTime = 0;
    float m_RotateSpeed = 180;
    float m_FlameLength = 30;
    float m_RotateRange = 180;
    float m_RotateSpeed2 = 180;
    float m_FlameLength2 = 30;
    float m_RotateRange2 = 180;
    int m_numFire = 2;
    std::vector<Ref<GameObject>> m_Objects;
    std::vector<Vector3> m_OffsetPos{{}, {}, {}, {}};
    Ref<AudioSource> m_AudioSource;

    // The busy count and m_BombTime from the swing values.
    void setBombParameter();
    Routine moveAction();
    Routine moveAction2(int j, float halfSweep, float range);
    Routine skillAction();

    static void describe(Type<mbPlayerBomb009>& type);

  protected:
    void onStart() override;
    void onDestroy() override;

  private:
    void readLayout();
};

}  // namespace Braxo::Play
