// The battle's static math that every battle part calls: the element rule, the critical roll, the
// reach of passive and party skills, shot identities to shot templates, a few classifications, the
// readers of a battle object, damage execution and target queries, the camera's floor outline and
// projections, safe positions, launch points, and the shape tests of the battle's own collision.
// It has no instances; besides the camera statics and the floor caches it keeps no state.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/collision/collision_man.h"
#include "battle/controller/player_action_base.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "content/gm_enums.h"
#include "core/sound/se_id.h"
#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace Braxo {
class BoxCollider;
class Camera;
class GameObject;
class SphereCollider;
class Transform;
}  // namespace Braxo

namespace Braxo::Play {

class cBulletCollider;
class cBulletLaunchPattern;
class mbLaunchPosition;

// Whom a passive or party skill reaches; the values past Self name classes, genders, families and
// elements of the roster.
enum class ePartySkillScope {
    None = 0,
    All = 1,
    Self = 2,
    Knight = 3,
    Hunter = 4,
    Wizard = 5,
    Male = 6,
    Female = 7,
    Unknown = 8,
    Human = 9,
    Beast = 10,
    Demon = 11,
    Machine = 12,
    Spirit = 13,
    Insect = 14,
    God = 15,
    Flame = 16,
    Aqua = 17,
    Breeze = 18,
    Light = 19,
    Dark = 20,
};
BRAXO_ENUM(ePartySkillScope, None, All, Self, Knight, Hunter, Wizard, Male, Female, Unknown, Human, Beast,
           Demon, Machine, Spirit, Insect, God, Flame, Aqua, Breeze, Light, Dark)

class cCalc {
  public:
    using ShotID = mbCollisionMan::ShotID;
    using eAttackType = mbPlayerActionBase::eAttackType;

    static constexpr int CHECK_SIDE_NONE = -1;
    static constexpr int CHECK_SIDE_LEFT = 0;   // keeps offsets with x <= 0
    static constexpr int CHECK_SIDE_RIGHT = 1;  // keeps offsets with x >= 0
    static constexpr int ALIVE_TARGET_ENEMY = 1;
    static constexpr int ALIVE_TARGET_MAP_GIMMICK = 2;
    static constexpr int ALIVE_TARGET_TOMB_STONE = 4;
    static constexpr int ALIVE_TARGET_MONSTER_GIMMICK = 8;
    static constexpr int ALIVE_TARGET_DAMAGE_OBSTACLE = 16;
    static constexpr int ALIVE_TARGET_BURNING_FIRE = 32;
    static constexpr int ALIVE_TARGET_MAP_GIMMICK2 = 64;  // widens bit 2 to bonfires and ice walls
    static constexpr int ALIVE_TARGET_BREAKABLE_BULLET = 128;
    static constexpr int ALIVE_TARGET_ALL = 31;
    static constexpr int ALIVE_TARGET_NOT_ENEMY = 30;
    static constexpr float BIG_VAL = 10000000;
    static constexpr float FLOOR_Y = 0;
    static constexpr float CEILING_Y = 20;
    // The movable area in viewport coordinates.
    static constexpr float WALL_LEFT = 0.05f;
    static constexpr float WALL_RIGHT = 0.95f;
    static constexpr float WALL_BOTTOM = 0.16f;
    static constexpr float WALL_TOP = 0.92f;
    static constexpr float NORMAL_VAL = 1;

    // Element factors; the battle main component rewrites them at each battle start.
    static float WIN_VAL;
    static float LOSE_VAL;
    static float WIN_VAL2U;  // when the defender is a unit
    static float LOSE_VAL2U;
    static Color m_Colors[7];  // by eElement
    // Where the viewport corners (0,0), (1,0), (0,1), (1,1) meet the floor: the visible outline.
    static Vector3 m_wp00, m_wp10, m_wp01, m_wp11;
    // The same for the corners of the movable area.
    static Vector3 m_movePos00, m_movePos10, m_movePos01, m_movePos11;
    static Ref<Camera> m_MainCamera;
    // Map and triangle caches of the floor query of IsSafePosition.
    static int m_CacheMap;
    static int m_CacheTri;

    cCalc() = default;

    // Puts every static back to its start value (a new battle process, or a test).
    static void ResetStatics();

    // ---- element rule
    static float ElementRate(GM::eElement atk, GM::eElement def, bool toUnit);
    static float ElementWin(GM::eElement atk, GM::eElement def);
    static int ConvElement(float elem);
    static float ConvSignToElement(int val);
    static Sys::eSeId GetBossDamageSe(float elem);
    static Sys::eSeId GetEnemyDamageSe(float elem);
    static Color ElementColor(GM::eElement ele);

    // ---- critical roll and skill reach
    static bool Critical();
    static ePartySkillScope GetScope(GM::ePassiveSkill val);
    static ePartySkillScope GetEffectScope(GM::ePassiveSkill val);
    // The roster mask reached by skill val1 of roster slot idx.
    static int GetScopes(GM::ePassiveSkill val1, int idx, bool effect);
    static bool GetIconOnOff(GM::ePassiveSkill val);
    static float GetSkillEffect(float befv, float mefv, int pslv);

    // ---- shot identities
    // Index of the player-shot template (bullet kind 13 + index); negative for none.
    static int GetShotKind(ShotID baseKind, int classLevel);
    static int GetSkillId2ShotIdx(ShotID baseKind);
    static bool CheckPlayerShot(GM::ePlayerShot shot, const std::vector<GM::ePlayerShot>& table);

    // ---- classification
    static bool IsLimitedRules(GM::eStageCondition condition);
    static bool IsZakoBoss(GM::eBossId id);
    static mbEntryMan::eChestType GetChestType(mbEntryTable::eMapGimmickKind kind);
    static GM::eSpecialSpec CounterStageGimmick(mbEntryTable::eStageGimmickAction gimmick);

    // ---- readers of a battle object (the root object of an enemy, boss or gimmick)
    static GM::eElement GetElement(const Ref<GameObject>& obj);
    static int64_t GetHP(const Ref<GameObject>& obj);
    static int64_t GetHPSum(const Ref<GameObject>& obj);
    static bool GetBreakable(const Ref<GameObject>& obj);

    // ---- damage execution and target queries (a target is the object whose position is aimed at)
    static void ExecDamage(const Ref<GameObject>& rootObj, Vector3 hitPos, bool HitEffect,
                           eAttackType attackType, float multPow, int m_PlayIndex);
    static int64_t GetSkillDamagePoint(const Ref<GameObject>& targetObj);
    static bool GetInvincible(const Ref<GameObject>& obj, int PlayIndex);
    static std::vector<Ref<GameObject>> GetAliveTarget(int flag, float baseY);
    static Ref<GameObject> GetNearestTarget(Vector3 _fromPos, Vector3& dist, float baseY);
    static Ref<GameObject> GetNearestTargetSub(const std::vector<Ref<GameObject>>& src, Vector3 _fromPos,
                                               Vector3& dist, float baseY, int sideCheck);
    static Ref<GameObject> GetNearestTargetAngle(Vector3 _fromPos, Vector3& dist, float angle, float baseY);
    static void GetNearestEnemyPos(const Ref<GameObject>& t, Vector3 fromPos, Ref<GameObject>& targetTrans,
                                   Vector3& dist, float& minDist, float baseY, int sideCheck);
    static void GetNearestEnemyPosAngle(const Ref<GameObject>& t, Vector3 fromPos,
                                        Ref<GameObject>& targetTrans, Vector3& dist, float& minDist,
                                        float angle, float baseY);
    static Ref<GameObject> GetColliderPos(const Ref<SphereCollider>& sc1);
    static Ref<GameObject> GetColliderPos(const Ref<BoxCollider>& bc1);

    // ---- camera, floor projection and positions
    static Ref<Camera> GetMainCamera(bool clearCamera);
    static Vector3 GetWorldPoint(Vector3 campos, Vector3 pos);
    static Vector3 GetFloorPos(const Ref<Camera>& c1, Vector3 pos);
    static Vector3 GetPlaneYPos(const Ref<Camera>& c1, Vector3 pos, float planeY);
    static Vector3 GetCeilingPos(const Ref<Camera>& c1, Vector3 pos);
    // pos is a floor point (x, z).
    static bool IsInCamera(Vector2 pos, float radius);
    static bool IsAllInCamera(Vector2 pos, float radius);
    static float DistanceXZ(Vector3 a, Vector3 b);
    // ngPos entries are forbidden floor points (x, z) with their radius in y; null means none.
    static bool IsSafePosition(Vector3 pos, const std::vector<Vector3>* ngPos, Rect safeArea);
    // True when pos1 is already safe; false with pos1 moved to the first safe candidate, or unchanged.
    static bool GetNearestSafePosition(Vector3& pos1, const std::vector<Vector3>* ngPos, Rect safeArea,
                                       float step, int ringNum);
    static std::vector<Vector3> GetNGPos();
    static Vector3 GetExtraPos(int id, Vector3 ofs);
    static Ref<GameObject> GetExtraTransform(int id, Vector3 ofs, const Ref<GameObject>& parent,
                                             const std::string& objName);
    static Vector3 GetLaunchLine(const mbLaunchPosition& lpos, const cBulletLaunchPattern& pat, int posNum,
                                 float t2, std::span<Vector3> pos, float& startAngle);

    // ---- shape tests (times and parameters in [0, 1]; some times come out above 1)
    static bool TestMovingSpheres(const cBulletCollider& s0, const cBulletCollider& s1, Vector3 v0,
                                  Vector3 v1, float& t);
    static bool TestMovingSpheres(Vector3 p0, float r0, Vector3 p1, float r1, Vector3 v0, Vector3 v1,
                                  float& t);
    static bool TestMSphereCapsule(std::span<const Vector3, 2> pos0, std::span<const Vector3, 2> pos1,
                                   float r0, float r1, float& t0, float& t1);
    static bool TestMSphereMCapsule(std::span<const Vector3, 2> pos0, std::span<const Vector3, 4> pos1,
                                    float r0, float r1, float& t0, float& t1, float& p1);
    static bool TestCapsules(std::span<const Vector3, 2> pos0, std::span<const Vector3, 2> pos1, float r0,
                             float r1, float& t0, float& t1);
    static bool TestMCapsules(std::span<const Vector3, 4> pos0, std::span<const Vector3, 4> pos1, float r0,
                              float r1, float& t0, float& t1, float& p0, float& p1);
    static float SqDistanceTrianglePoint(std::span<const Vector3, 3> tp, Vector3 d, Vector3& pos);
    // The floor rectangle (x, z) around the points widened by r; at least one point.
    static Rect CapsuleAABB(std::span<const Vector3> pos, float r);
    static bool CalcLineCross(Vector2 va, Vector2 vb, Vector2 vc, Vector2 vd, float& r, float& s);
    static bool CalcLineCross(Vector3 va, Vector3 vb, Vector3 vc, Vector3 vd, float& r, float& s);
    static Vector2 GetClosestLinePoint(Vector2 a0, Vector2 a1, Vector2 b0);
    static Vector3 GetClosestLinePoint(Vector3 a0, Vector3 a1, Vector3 b0);

  private:
    // Entry `level` of the Nightwalker table's stab-shot kinds, clamped into the table.
    static int NightwalkerStabEntry(int level);
    // Fills the visible and inner floor outlines from a camera.
    static void ComputeOutlines(const Camera& camera);
};

}  // namespace Braxo::Play
