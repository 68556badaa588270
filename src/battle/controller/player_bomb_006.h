// The drone bomb DroneGenocide: two to six drones beside the unit fire volleys of bomb base 13 at a
// fixed interval until the drone time runs out.
#pragma once

#include <vector>

#include "battle/controller/player_bomb_base.h"

namespace Braxo::Play {

class mbEntryMan;
class mbPlayerActionBase;

class mbPlayerBomb006 : public mbPlayerBombBase {
    BRAXO_OBJECT(mbPlayerBomb006, mbPlayerBombBase)
  public:
    static constexpr const char* ANIM_ENTRY = "Entry";
    static constexpr int BULLET_LAUNCH_BASE_ID = 13;
    static constexpr int MUZZLE_BASE_ID = 14;
    static constexpr int SKILL_ID = 32;

    Ref<mbBulletMan> m_Bman;
    Ref<mbEntryMan> m_Eman;
    Ref<mbPlayerMan> m_PlayerMan;
    Ref<mbPlayerActionBase> m_ActionBase;
    Vector3 m_OffsetPos;
    std::vector<Ref<GameObject>> m_Objs;
    std::vector<Ref<GameObject>> m_MuzzleObjs;
    std::vector<Vector2> m_ObjsPos;
    Vector3 m_LaunchPosition;
    float m_LaunchAngle = 0;
    float m_DeleteTime = 8;
    GM::eElement m_Elem = GM::eElement::None;
    int m_PlayerIndex = 0;
    Ref<AudioSource> m_AudioSource;

    // The drone offsets (x, z) from the bomb parameters, in mirrored pairs.
    static std::vector<Vector2> BuildLayout(const std::vector<float>& bombParam, float stepX);
    Routine DroneMoveAction();
    Routine LaunchAction();
    Routine DroneAction();

    static void describe(Type<mbPlayerBomb006>& type);

  protected:
    void onStart() override;
    void onUpdate() override {}
    void onDestroy() override;
};

}  // namespace Braxo::Play
