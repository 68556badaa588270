// The base of the five boss action patterns. One pattern component at a time sits beside the boss
// main component; the base moves the boss by the velocity its pattern wants, turns the model smoothly
// toward an aim angle, and runs volleys: each of the eight bullet-pattern slots becomes a launch
// routine that times the volleys of one launch pattern and marks its slot done.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace Braxo {
class Camera;
}

namespace Braxo::Play {

class mbBossActionMain;
class mbBulletMan;
class mbEntryMan;

class mbBossActionBase : public Component {
    BRAXO_OBJECT(mbBossActionBase, Component)
  public:
    static constexpr int STOP_COUNTER = 2;  // frames a launch stop lasts
    static constexpr int LAUNCH_NUM = 8;    // bullet-pattern slots
    static constexpr float AIM_RATE = 0.1f;
    static constexpr float HP_BAR_WAIT = 0.5f;
    static constexpr float COIN_VY_MIN = 15;
    static constexpr float COIN_VY_MAX = 30;
    static constexpr float OVER_TIME = 1.0f;

    enum class eDirType : int32_t { DIR_MOVE = 0, DIR_FIX = 1, DIR_PLAYER = 2 };

    bool m_Slow = false;
    float m_Speed = 1;
    int m_MoveMotion = 0;
    bool m_MoveMotionLoop = true;
    int m_MoveDirType = 2;
    float m_MoveDir = 0;
    float m_WaitAfterMove = 1;
    int m_AttackMotion = 0;
    bool m_AttackMotionLoop = true;
    int m_StopDirType = 2;
    float m_StopDir = 0;
    float m_WaitAfterAttack = 1;
    bool m_DontChangeAngleBySpecialMotion = false;
    float m_AttackTime = 60;
    std::array<int32_t, LAUNCH_NUM> m_BulletPatternIndex{-1, -1, -1, -1, -1, -1, -1, -1};
    float m_CenterAngle = 0;
    float m_OutTime = 0;
    float m_AttackTimer = 0;
    int m_TableIndex = 0;
    Ref<mbBossActionMain> m_BossMain;
    bool m_Started = false;
    Ref<mbBulletMan> m_BulletMan;
    float m_AimDegree = 0;  // relative to the body's resting facing
    Vector3 m_SubVelocity;
    std::array<bool, LAUNCH_NUM> m_LaunchDone{};
    Ref<mbEntryMan> m_EntryMan;
    Ref<Camera> m_c1;
    int m_StopLaunch = 0;

    virtual void SetParams(const std::vector<float>& vals);
    virtual void Extrude(Transform* t1);

    bool MovementPermission() const;
    void AimPlayer();
    void SetRotation(float aimDegree);
    float GetRotation() const;
    static float GetAngle(float deg) { return deg + 270; }
    void SetMotion(int idx);
    // Starts the launch routines of slots sub, sub + step, ... into done slots 0, 1, ...
    bool LaunchMulch(int step, int sub, float time1, float time2);
    bool LaunchDoneCheck(int num) const;
    void StopLaunch() { m_StopLaunch = STOP_COUNTER; }
    Routine LaunchAction(int doneIdx, int patIndex, float time1, float time2);

    // The aim angle of a floor direction, and of a fixed facing of d degrees.
    static float AimDegreeOf(float dx, float dz);

    void onStart() override;
    void onUpdate() override;

    static void describe(Type<mbBossActionBase>& type);

  protected:
    // The pattern's own routine, started on the first frame.
    virtual Routine BossAction();
    // One cycle of moving to `target` with the move slots firing, then attacking with the attack slots;
    // `cutMoveVolleys` ends the move volleys on arrival and pauses m_WaitAfterMove before the attack.
    Routine MoveAndAttack(Vector3 target, bool cutMoveVolleys);
    Routine AimAction();
    // The floor point seen at a point of the 576 x 1024 screen grid, and back.
    Vector3 ScreenToWorld(float x, float z) const;
    Vector2 WorldToScreen(Vector3 world) const;
    static float BattleDeltaTime();
};

}  // namespace Braxo::Play
