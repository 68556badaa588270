// The drone skills: one or two drones near the unit, each with a muzzle, firing player shots at a
// fixed interval for the skill's duration, released with a short look when the duration runs out,
// the unit on the field changes or its life is gone. MirrorDrone is the base itself (a fixed drone
// firing a V); the variants set their flags and add a routine that moves or turns the drones.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/skills/player_skill_base.h"
#include "content/gm_enums.h"
#include "engine/base/math.h"

namespace Braxo {
class AudioSource;
}

namespace Braxo::Play {

class mbBulletMan;
class mbEntryMan;
class mbPlayerActionBase;
class mbPlayerMan;

class mbPlayerSkill011 : public mbPlayerSkillBase {
    BRAXO_OBJECT(mbPlayerSkill011, mbPlayerSkillBase)
  public:
    static constexpr float SMALL_INTERVAL = 0.15f;
    static constexpr int BULLET_LAUNCH_BASE_ID = 11;
    static constexpr int BULLET_LAUNCH_BASE_ID2 = 104;
    static constexpr int MUZZLE_LAUNCH_BASE_ID = 48;
    static constexpr int BARRIER_BASE_ID1 = 50;
    static constexpr int BARRIER_BASE_ID2 = 105;
    static constexpr int SKILL_ID = 32;
    static constexpr int SKILL_ID_SEARCH = 37;
    static constexpr int SKILL_ID2 = 14;
    static constexpr float LIFE_TIME = 2.0f;
    static constexpr float RELEASE_TIME = 3.0f;  // seconds of the release look
    static constexpr float LEAST_INTERVAL = 0.01f;
    static constexpr int SAFE_RING_NUM = 4;

    std::string ANIM_ENTRY = "Entry";
    Ref<mbBulletMan> m_Bman;
    Ref<mbEntryMan> m_Eman;
    Ref<mbPlayerMan> m_PlayerMan;
    Ref<mbPlayerActionBase> m_ActionBase;
    Vector3 m_OffsetPos;
    std::array<Ref<GameObject>, 2> m_Obj;
    std::array<Ref<GameObject>, 2> m_MuzzleObj;
    int m_DroneNum = 1;
    Vector3 m_LaunchPosition;
    float m_LaunchAngle = 0;
    float m_DeleteTime = 8;
    bool m_VDrone = false;
    bool m_FollowDrone = false;
    bool m_Crossfix = false;
    bool m_SearchDrone = false;
    GM::eElement m_Elem = GM::eElement::None;
    int m_PlayerIndex = 0;
    Ref<AudioSource> m_AudioSource;
    bool onQuit = false;

    // The set-up every drone class runs on its first frame.
    void Start1(float busyTime, float coolTime, bool fixDrone);
    Routine DroneAction();
    Routine LaunchAction();
    Routine SkillAction2(int id);
    void Update1() { BasePerFrame(); }

    // A viewport rectangle of the main camera and a keep-out list: (x, radius, z) per entry.
    static bool IsSafePos(Vector3 pos, const std::vector<Vector3>* ngPos, Rect safeArea);
    // Replaces pos1 by the nearest safe candidate on square rings around it; true when pos1 was
    // safe already.
    static bool GetNearestSafePos(Vector3& pos1, const std::vector<Vector3>* ngPos, Rect safeArea, float step,
                                  int ringNum);

    // Where a volley leaves a drone: its muzzle object, or the drone itself when the muzzle is gone,
    // never came or is a shared flare container.
    static Vector3 MuzzlePoint(const Ref<GameObject>& muzzle, const Ref<GameObject>& drone);
    static bool IsFlareContainer(const Ref<GameObject>& muzzle);

    void onDestroy() override;
    void onApplicationQuit() override { onQuit = true; }
    static void describe(Type<mbPlayerSkill011>& type);

  protected:
    void FirstFrame() override;

  private:
    bool m_FixDrone = false;        // shot angle 0 and no turn
    Ref<GameObject> m_LaunchPoint;  // the unit's first launch point, whose heading the drones take
    void PlaceDrone(int i, const Ref<GameObject>& original);
    void PlaceSafely(GameObject& drone);
    void Volley(float wait, int shotBase);
};

// Two drones with barriers trailing the unit along its path.
class mbPlayerSkill012 final : public mbPlayerSkill011 {
    BRAXO_OBJECT(mbPlayerSkill012, mbPlayerSkill011)
  public:
    static constexpr int HISTORY_NUM = 64;
    static constexpr int LAUNCH_EFFECT_ID = 15;
    static void describe(Type<mbPlayerSkill012>&) {}

  protected:
    void FirstFrame() override;

  private:
    Routine DroneMoveAction();
};

// One search drone with a barrier and two muzzles that turns toward the nearest target.
class mbPlayerSkill013 final : public mbPlayerSkill011 {
    BRAXO_OBJECT(mbPlayerSkill013, mbPlayerSkill011)
  public:
    static constexpr int LAUNCH_EFFECT_ID = 16;
    static void describe(Type<mbPlayerSkill013>&) {}
    // One turn step toward `yaw` (degrees from +z toward +x) at `step` degrees; the new heading.
    static float TurnToward(float heading, float yaw, float step);

  protected:
    void FirstFrame() override;

  private:
    Routine DroneMoveAction();
};

// One drone with a fixed heading.
class mbPlayerSkill014 final : public mbPlayerSkill011 {
    BRAXO_OBJECT(mbPlayerSkill014, mbPlayerSkill011)
  public:
    static constexpr int LAUNCH_EFFECT_ID = 17;
    static void describe(Type<mbPlayerSkill014>&) {}

  protected:
    void FirstFrame() override;
};

// One drone that sweeps its heading back and forth.
class mbPlayerSkill036 final : public mbPlayerSkill011 {
    BRAXO_OBJECT(mbPlayerSkill036, mbPlayerSkill011)
  public:
    static constexpr int LAUNCH_EFFECT_ID = 14;
    static void describe(Type<mbPlayerSkill036>&) {}
    // The sweep's state after one step: offset and direction, a triangle wave of half width limit.
    static void SweepStep(float& offset, float& direction, float limit, float advance);

  protected:
    void FirstFrame() override;
    void PerFrame() override { Update1(); }

  private:
    Routine DroneMoveAction();
};

// Two drones left and right of the unit, turned toward each other, firing crossing shots.
class mbPlayerSkill037 final : public mbPlayerSkill011 {
    BRAXO_OBJECT(mbPlayerSkill037, mbPlayerSkill011)
  public:
    static constexpr int LAUNCH_EFFECT_ID = 14;
    static void describe(Type<mbPlayerSkill037>&) {}

  protected:
    void FirstFrame() override;
    void PerFrame() override { Update1(); }
};

}  // namespace Braxo::Play
