// The battle's collision manager. Once a frame it reads the leaf count of every layer, tests a fixed
// list of layer pairs by their trees, sorts the hits by time of impact and resolves each by its first
// layer: hits on the unit, party bullets and lasers, skill objects and shock chains, shields, walls and
// saws. Then it runs the area checks (danger levels, security, barrage guard, choice) and lets the HUD
// carry out a pending unit change. It also offers the services that clear or convert whole layers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/collision/collision_info.h"
#include "battle/collision/info.h"
#include "battle/controller/player_action_base.h"
#include "engine/scene/component.h"

namespace Braxo::GM {
enum class ePassiveSkill;
enum class eElement;
}  // namespace Braxo::GM

namespace Braxo::Play {

class mbBulletMan;
class mbBulletBase;
class mbEntryMan;
class mbEntryTable;
class mbPlayerMan;
class mbMonsterGimmickActionBase;
struct HitTarget;

// One contact of a frame: time of impact as a fraction of the frame, both layers and leaves, and the
// contact point on the floor (zero from the contact-only walks).
class cHitInfo {
  public:
    cHitInfo() = default;
    cHitInfo(float time, eCollisionLayer layer1, int leaf1, eCollisionLayer layer2, int leaf2,
             Vector3 pos = {})
        : m_Time(time), m_Layer1(layer1), m_Leaf1(leaf1), m_Layer2(layer2), m_Leaf2(leaf2), m_Pos(pos) {}

    float m_Time = 0;
    eCollisionLayer m_Layer1 = eCollisionLayer::NONE;
    int32_t m_Leaf1 = 0;
    eCollisionLayer m_Layer2 = eCollisionLayer::NONE;
    int32_t m_Leaf2 = 0;
    Vector3 m_Pos;

    // Orders by time; any record sorts after an absent one.
    int CompareTo(const cHitInfo* other) const;
};

class mbCollisionMan final : public Component {
    BRAXO_OBJECT(mbCollisionMan, Component)
  public:
    // The identity of every party shot, skill bullet and bomb bullet container (its m_ID).
    enum class ShotID : int32_t {
        NONE = -1,
        NORMAL_SHOT = 0,
        PIERCE_SHOT = 1,
        WIDE_SHOT = 2,
        BOUND = 3,
        HUNTER_SHOT = 5,
        HUNTER_SHORT_LASER = 6,
        THROWING_BOMB = 7,
        THROWING_BOMB1 = 8,
        THROWING_BOMB2 = 9,
        WIZARD_SHOT = 10,
        METEOR_LINE = 11,
        METEOR_LINE_BOMB1 = 237,
        METEOR_LINE_BOMB2 = 13,
        SINGLE_METEOR_BOMB1 = 12,
        SINGLE_METEOR_BOMB2 = 13,
        ROLLING_SAW = 14,
        METEOR_LINE_MARKER = 15,
        ROD_EFFECT = 16,
        IMPACT_CHAIN = 17,
        SINGLE_METEOR_CURSOR = 18,
        BOMB_THROWING_CURSOR = 19,
        BOMB_THROWING = 20,
        REFLECT_BULLET = 21,
        WIZARD_SHOT_MNT1 = 22,
        WIZARD_SHOT_MNT2 = 23,
        KNIGHT_LASER = 24,
        DRONE_SHOT = 25,
        TRAIL_LASER = 26,
        GRENADE = 27,
        NWAY_SHOT = 28,
        TXZ_LASER = 29,
        GRENADE_SHOCKWAVE = 30,
        THROW = 31,
        UTURN = 32,
        SHINING_SPEAR = 33,
        DOUBLE_SPEAR = 34,
        ROLLING_SHIELD = 35,
        GUARDIAN_SHIELD = 36,
        GUARDIAN_SHIELD2 = 235,
        REFLECT_SHIELD = 37,
        REFLECT_SHIELD_ABSORPTION = 38,
        REFLECT_SHIELD_BULLET = 39,
        YATA1 = 40,
        FORMATION_DRONE_LASER = 41,
        HUNTER007 = 42,
        SHURIKEN = 43,
        OOSHURIKEN = 44,
        MAGIC_SWORD = 45,
        TORNADE = 46,
        STICKY_BOLT = 47,
        BRANCH_BOLT = 48,
        SHOOT_DISTURBANCE = 49,
        DRONE_GENOCIDE = 50,
        DEATH_CARD = 51,
        DANCE_OF_FLAME = 52,
        LOCK_ON_MAGIC_CSR = 53,
        LOCK_ON_MAGIC_MARKER = 54,
        LOCK_ON_MAGIC_LASER = 55,
        LOCK_ON_MAGIC_ACTIVE_CSR = 56,
        WEB_MAGIC_CSR = 57,
        WEB_MAGIC_MARKER = 58,
        WEB_MAGIC_LASER = 59,
        WEB_MAGIC_ACTIVE_CSR = 60,
        UNCLEAN_ANNIHILATOR = 61,
        HUNTING_DRONE_CSR = 62,
        HUNTING_DRONE_LIGHTNING = 63,
        STICKY_BOLT_CENTER = 64,
        BRANCH_BOLT_CENTER = 65,
        DRONE_MUZZLE_FLARE = 66,
        FOLLOW_DRONE_BARRIER = 236,
        SEARCH_DRONE_SHOT = 240,
        KNIGHT_SHOT_X2 = 67,
        KNIGHT_SHOT_X3 = 68,
        KNIGHT_SHOT_X5 = 69,
        KNIGHT_SHOT_X3S = 70,
        KNIGHT_SHOT_FRONT_BACK = 71,
        KNIGHT_SHOT_FRONT_BACK2 = 72,
        HUNTER_SHOT_2 = 73,
        HUNTER_SHOT_3 = 74,
        HUNTER_SHOT_4 = 75,
        HUNTER_SHOT_7 = 76,
        HUNTER_SHOT_8 = 77,
        GRENADE_SHOCKWAVE2 = 78,
        HUNTER_SHOT_9 = 79,
        HUNTER_SHOT_9_BACK = 80,
        WIZARD_SHOT_10 = 81,
        KNIGHT_STRAIGHT1 = 82,
        KNIGHT_STRAIGHT2 = 83,
        KNIGHT_WAVE1 = 84,
        KNIGHT_PIERCE1 = 85,
        HUNTER_SEARCH1 = 86,
        HUNTER_SEARCH3 = 87,
        HUNTER_SEARCH_PIERCE1 = 88,
        HUNTER_BURST1 = 89,
        BURST1_SHOCKWAVE = 90,
        WIZARD_WIDE1 = 91,
        WIZARD_BRANCH_BOLT1 = 92,
        BRANCH_BOLT1_CENTER = 93,
        WIZARD_ALL_ROUND1 = 98,
        KNIGHT_FORK1 = 99,
        KNIGHT_DOUBLE_LANCE = 100,
        KNIGHT_TRIPLE_THRUST = 101,
        HUNTER_SCATTER1A = 102,
        HUNTER_SCATTER1B = 103,
        HUNTER_ARCH = 104,
        WIZARD_MAGIC_RING1 = 105,
        HUNTER_PIERCE1_ADD = 106,
        WIZARD_BRANCH_BOLT_SHOT = 107,
        WIZARD_KAMA = 108,
        WIZARD_LUX_MAGIC_BULLET = 109,
        WIZARD_SHOT_MNT3 = 123,
        WIZARD_WIND_CUTTER = 124,
        HEALER_MEDIAL_CURVE2_1 = 110,
        SAMURAI_IAI1C = 111,
        SAMURAI_IAI1 = 112,
        SAMURAI_2DAN = 113,
        SAMURAI_10JI1 = 114,
        NIGHTWALKER_SAW1 = 117,
        NIGHTWALKER_STAB1 = 118,
        NIGHTWALKER_BAT = 119,
        BARD_SHOWER1 = 120,
        NINJA_KUNAI1 = 121,
        NINJA_SHURIKEN1 = 122,
        REVOLVE_SHIELD = 1098,
        COMET_RANCE = 1099,
        KINGS_SPEAR = 1100,
        KNIGHT_AS003 = 1101,
        LINE_DETONATION_BOMB = 2092,
        SEARCH_DRONE_BARRIER = 2100,
        MAGIC_BUBBLE = 3091,
        INDIGNATION_FALL = 3092,
        INDIGNATION_BOMB = 3093,
        INDIGNATION_CURSOR = 3094,
        INDIGNATION_BULLET = 3095,
        MAGIC_BUBBLE_RUPTURE = 3096,
        MAGIC_BUBBLE_BOMB = 3097,
        WIZARD_BLACK_HOLE = 3106,
        WIZARD_WIND_BALL = 3107,
        HEALER_ALL_HEAL_UNIT = 4000,
        HEALER_ALL_HEAL_UNIT_UI = 4010,
        HEALER_HOLY_LIGHT_1 = 4001,
        HEALER_HOLY_LIGHT_2 = 4002,
        HEALER_RESURRECTION_MAGIC_CIRCLE = 4011,
        HEALER_SHOCKWAVE = 4012,
        HEALER_HEAL_DRONE = 4014,
        SAMURAI_WIND_BLADES = 5008,
        SAMURAI_RAIN_SLASHING = 5009,
        SAMURAI_THREE_STEP_THRUST = 5010,
        SAMURAI_CUTTING_IN_TWO1 = 5025,
        SAMURAI_CUTTING_IN_TWO2 = 5026,
        SAMURAI_PSYCHE = 5028,
        NIGHTWALKER_BLOOD_SPRAY = 6000,
        NIGHTWALKER_BLOOD_OF_BLOOD = 6016,
        NIGHTWALKER_BLOOD_OF_BLOOD_SW = 6017,
        NIGHTWALKER_BLOOD_TRADING = 6018,
        NIGHTWALKER_DEAD1 = 6019,
        NIGHTWALKER_REVIVE = 6020,
        NIGHTWALKER_MAD_BLOOD = 6021,
        NIGHTWALKER_DEAD2 = 6024,
        NIGHTWALKER_DEAD3 = 6025,
        NIGHTWALKER_DEAD4 = 6026,
        NIGHTWALKER_DEAD5 = 6027,
        NIGHTWALKER_BLOOD_SPRAY2 = 6028,
        NIGHTWALKER_MAD_BLOOD2 = 6029,
        NIGHTWALKER_MAD_BLOOD2A = 6030,
        NIGHTWALKER_MAD_BLOOD2B = 6031,
        REFLECT_STORM = 10046,
        MAX_ID = 10047,
    };

    static constexpr int HIT_EFFECT_ID = 2;
    static constexpr int HIT_WALL_EFFECT_ID = 3;
    static constexpr int HITS_NUM = 256;
    static constexpr int REFLECT_SHIELD_ABSORB_ID = 8;
    static constexpr int EFFECT_00 = 20;
    static constexpr float EFFECT_00_SIZE1 = 1.0f;
    static constexpr float EFFECT_00_SIZE2 = 1.28f;
    static constexpr int IMPACT_CHAIN_LAUNCH_INDEX = 58;

    const std::string DAMAGE_INTERVAL = "DamageInterval";
    Ref<mbBulletMan> m_BulletMan;
    int m_LayersCount[COLLISION_LAYER_NUM] = {};
    std::vector<bool> m_PenetrateTable;       // by ShotID; empty until the set-up has run
    std::vector<bool> m_PenetrateEnemyTable;  // by ShotID
    int m_AABBTestCount = 0;
    int m_TestCount = 0;
    float m_DeltaTime = 0.01f;
    std::vector<cHitInfo> m_HitArray;
    std::vector<cHitInfo> m_HitInfo;  // the frame's hits after sorting; empty for none
    Ref<mbEntryMan> m_EntryMan;
    Ref<mbEntryTable> m_EntryTable;
    Ref<mbPlayerMan> m_PlayerMan;
    bool m_Danger = false;
    bool m_Danger1 = false;
    bool m_Danger2 = false;
    float m_Danger2Wait = 0;
    mbCollisionInfo* m_ci1 = nullptr;  // the two layers under test, valid during one test
    mbCollisionInfo* m_ci2 = nullptr;

    // The manager of the running battle, or none.
    static mbCollisionMan* Instance();

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    void CheckCollision();
    // The first direct child of the container whose instance id is `id`, or none.
    static Ref<GameObject> FindTransform(const GameObject* container, int id);
    static float GetBreakEffectSize(int idx);
    // The damage an enemy bullet of that launch power (a percentage) deals to the unit for the
    // attack of its entry row, worked in single precision as the other formulas are.
    static int64_t EnemyBulletDamage(float power, int64_t attack);
    static bool IsShot(ShotID id);
    static bool IsShot(int id) { return IsShot(static_cast<ShotID>(id)); }

    // Pair tests over the two layers' trees (the containers are passed).
    void CheckCollisionSub(GameObject* layer1, GameObject* layer2);
    void CheckCollisionSub2(GameObject* layer1, GameObject* layer2);
    bool CheckCollisionSimple(GameObject* layer1, GameObject* layer2);
    int CountCollisionSimple(GameObject* layer1, GameObject* layer2);
    void BVHCollision(int node1, int node2);
    void BVHCollision2(int node1, int node2);
    bool BVHCollisionSimple(int node1, int node2);
    int BVHCollisionCount(int node1, int node2);
    // Flags: 1 stops at the first contact without time or point, 2 gives the time without a point.
    bool TestLeaves(const cCollisionLeaf& leaf0, const cCollisionLeaf& leaf1, float& t, Vector3& contactPos,
                    int flags);
    // The test itself, for a pair whose first leaf has the lower (or the same) shape kind.
    bool TestLeavesSub(const cCollisionLeaf& leaf0, const cCollisionLeaf& leaf1, float& t,
                       Vector3& contactPos, int flags);
    void SetHitInfo(float t, eCollisionLayer layer1, int leaf1, eCollisionLayer layer2, int leaf2,
                    Vector3 pos = {});

    // Area checks.
    bool CheckForPlayerArea();
    void CheckDanger();
    void CheckSecurity();
    void CheckBarrageGuard();
    void CheckKasliChoice();

    // Services for the rest of the battle.
    void DestroyEnemyBullet(int layer);
    void DestroyAllEnemyBullet();
    void KillLayersObject(eCollisionLayer layer);
    void DestroyBulletFast(eCollisionLayer layer);
    void DestroyAllPlayerBullet();
    void DestroyMapGimmick(int act);
    void ChangeEnemyBulletToCoin(GM::ePassiveSkill skill);

    // The container of a layer, or none.
    GameObject* LayerObject(eCollisionLayer layer) const;
    mbCollisionInfo* LayerInfo(eCollisionLayer layer) const;
    // The break effect of a broken bullet at its position, sized by its container's id.
    void BreakEffect(Vector3 pos, int containerId) const;
    // A chain wave of the unit at the position (the impact-chain passive), on the fixed launch base of
    // the chain wave.
    void ImpactChain(Vector3 pos, int unit, GM::eElement element);

    static void describe(Type<mbCollisionMan>& type);

  private:
    Routine InitAction();
    void TestPairs();
    void ResolveHits();
    void ResolveHit(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer);
    void HitPlayer(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer);
    void HitPlayerBullet(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer);
    void HitSkillObject(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer);
    void HitShockChain(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer);
    void HitShield(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer);
    void HitWall(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer);
    void HitSaw(const cHitInfo& hit, GameObject& attacker, GameObject& targetLayer);
    bool StartWalk(GameObject* layer1, GameObject* layer2);
    void EnsureTrees();
    // The contacts of a layer that is one leaf with each leaf of a layer whose tree is still to be
    // built, tested leaf by leaf so that a walk can often be answered without that tree.
    struct OneLeafScan {
        bool usable = false;     // one side is one leaf and the other's tree waits
        bool uncertain = false;  // a contact that only the tree can tell whether the walk reaches
        int contacts = 0;        // contacts that the walk is sure to reach
        int leaf1 = 0, leaf2 = 0;
        float time = 0;
        Vector3 pos;  // of the first of them
    };
    // A sure contact of the scan: the leaves of the first and second layer, and the many-leaf side's.
    struct ScanContact {
        int leaf1 = 0, leaf2 = 0, many = 0;
        float time = 0;
        Vector3 pos;
    };
    // Stops at `enough` sure contacts, and at the first uncertain one unless keepOnUncertain. With
    // `all`, every sure contact is also listed there, in the order found.
    OneLeafScan ScanOneLeaf(int flags, int enough, bool keepOnUncertain,
                            std::vector<ScanContact>* all = nullptr);
    // Records the sure contacts of a scan in the order the walk over the trees would meet them.
    void RecordInWalkOrder(std::vector<ScanContact>& contacts, bool timed);
    std::vector<ScanContact> m_ScanContacts;
    std::vector<int> m_ScanLeaves, m_ScanOrder;

    struct BulletHit;
    struct SkillHit;
    void BulletOnEnemy(BulletHit& b, const HitTarget& target);
    void BulletOnEnemyBullet(BulletHit& b, const HitTarget& target);
    void BulletOnMapGimmick(BulletHit& b, const HitTarget& target);
    void BulletOnMonsterGimmick(BulletHit& b, const HitTarget& target);
    void BulletOnDamageObstacle(BulletHit& b, const HitTarget& target);
    void BulletOnTombStone(BulletHit& b, const HitTarget& target);
    void BulletOnBurningFire(BulletHit& b, const HitTarget& target);
    void MadBloodHit(BulletHit& b);
    void BarrierHit(mbMonsterGimmickActionBase& barrier, const Ref<GameObject>& barrierObject, int u,
                    GM::eElement e, int64_t attack, float power, mbPlayerActionBase::eAttackType type,
                    mbPlayerActionBase::eAttackType hostType, Vector3 hitPos, int& d, bool& critical);
    // Ends an enemy bullet with its break effect.
    void BreakEnemyBullet(GameObject& target, int part);
    // Takes attack times the element rate off a breakable bullet's life, breaking it below 1.
    void DamageBreakable(GameObject& target, int part, int64_t attack, GM::eElement element,
                         bool applyDamage);
    float iceWallRate(GM::eElement e) const;
    int m_AttackerPart = 0;  // the first leaf's part of the hit being resolved

    std::vector<std::pair<int32_t, int32_t>> m_WalkStack;
    // The danger area's leaves and tree at its normal radius while the inner radii are tested.
    struct SavedArea {
        std::vector<cCollisionLeaf> leaves;
        std::vector<int32_t> index;
        std::vector<cCollisionNode> nodes;
    } m_SavedArea;
    std::vector<Vector3> m_CoinPoints;
};

BRAXO_ENUM(mbCollisionMan::ShotID, NONE, NORMAL_SHOT, PIERCE_SHOT, WIDE_SHOT, BOUND, HUNTER_SHOT,
           HUNTER_SHORT_LASER, THROWING_BOMB, THROWING_BOMB1, THROWING_BOMB2, WIZARD_SHOT, METEOR_LINE,
           METEOR_LINE_BOMB1, METEOR_LINE_BOMB2, SINGLE_METEOR_BOMB1, SINGLE_METEOR_BOMB2, ROLLING_SAW,
           METEOR_LINE_MARKER, ROD_EFFECT, IMPACT_CHAIN, SINGLE_METEOR_CURSOR, BOMB_THROWING_CURSOR,
           BOMB_THROWING, REFLECT_BULLET, WIZARD_SHOT_MNT1, WIZARD_SHOT_MNT2, KNIGHT_LASER, DRONE_SHOT,
           TRAIL_LASER, GRENADE, NWAY_SHOT, TXZ_LASER, GRENADE_SHOCKWAVE, THROW, UTURN, SHINING_SPEAR,
           DOUBLE_SPEAR, ROLLING_SHIELD, GUARDIAN_SHIELD, GUARDIAN_SHIELD2, REFLECT_SHIELD,
           REFLECT_SHIELD_ABSORPTION, REFLECT_SHIELD_BULLET, YATA1, FORMATION_DRONE_LASER, HUNTER007,
           SHURIKEN, OOSHURIKEN, MAGIC_SWORD, TORNADE, STICKY_BOLT, BRANCH_BOLT, SHOOT_DISTURBANCE,
           DRONE_GENOCIDE, DEATH_CARD, DANCE_OF_FLAME, LOCK_ON_MAGIC_CSR, LOCK_ON_MAGIC_MARKER,
           LOCK_ON_MAGIC_LASER, LOCK_ON_MAGIC_ACTIVE_CSR, WEB_MAGIC_CSR, WEB_MAGIC_MARKER, WEB_MAGIC_LASER,
           WEB_MAGIC_ACTIVE_CSR, UNCLEAN_ANNIHILATOR, HUNTING_DRONE_CSR, HUNTING_DRONE_LIGHTNING,
           STICKY_BOLT_CENTER, BRANCH_BOLT_CENTER, DRONE_MUZZLE_FLARE, FOLLOW_DRONE_BARRIER,
           SEARCH_DRONE_SHOT, KNIGHT_SHOT_X2, KNIGHT_SHOT_X3, KNIGHT_SHOT_X5, KNIGHT_SHOT_X3S,
           KNIGHT_SHOT_FRONT_BACK, KNIGHT_SHOT_FRONT_BACK2, HUNTER_SHOT_2, HUNTER_SHOT_3, HUNTER_SHOT_4,
           HUNTER_SHOT_7, HUNTER_SHOT_8, GRENADE_SHOCKWAVE2, HUNTER_SHOT_9, HUNTER_SHOT_9_BACK,
           WIZARD_SHOT_10, KNIGHT_STRAIGHT1, KNIGHT_STRAIGHT2, KNIGHT_WAVE1, KNIGHT_PIERCE1, HUNTER_SEARCH1,
           HUNTER_SEARCH3, HUNTER_SEARCH_PIERCE1, HUNTER_BURST1, BURST1_SHOCKWAVE, WIZARD_WIDE1,
           WIZARD_BRANCH_BOLT1, BRANCH_BOLT1_CENTER, WIZARD_ALL_ROUND1, KNIGHT_FORK1, KNIGHT_DOUBLE_LANCE,
           KNIGHT_TRIPLE_THRUST, HUNTER_SCATTER1A, HUNTER_SCATTER1B, HUNTER_ARCH, WIZARD_MAGIC_RING1,
           HUNTER_PIERCE1_ADD, WIZARD_BRANCH_BOLT_SHOT, WIZARD_KAMA, WIZARD_LUX_MAGIC_BULLET,
           WIZARD_SHOT_MNT3, WIZARD_WIND_CUTTER, HEALER_MEDIAL_CURVE2_1, SAMURAI_IAI1C, SAMURAI_IAI1,
           SAMURAI_2DAN, SAMURAI_10JI1, NIGHTWALKER_SAW1, NIGHTWALKER_STAB1, NIGHTWALKER_BAT, BARD_SHOWER1,
           NINJA_KUNAI1, NINJA_SHURIKEN1, REVOLVE_SHIELD, COMET_RANCE, KINGS_SPEAR, KNIGHT_AS003,
           LINE_DETONATION_BOMB, SEARCH_DRONE_BARRIER, MAGIC_BUBBLE, INDIGNATION_FALL, INDIGNATION_BOMB,
           INDIGNATION_CURSOR, INDIGNATION_BULLET, MAGIC_BUBBLE_RUPTURE, MAGIC_BUBBLE_BOMB, WIZARD_BLACK_HOLE,
           WIZARD_WIND_BALL, HEALER_ALL_HEAL_UNIT, HEALER_ALL_HEAL_UNIT_UI, HEALER_HOLY_LIGHT_1,
           HEALER_HOLY_LIGHT_2, HEALER_RESURRECTION_MAGIC_CIRCLE, HEALER_SHOCKWAVE, HEALER_HEAL_DRONE,
           SAMURAI_WIND_BLADES, SAMURAI_RAIN_SLASHING, SAMURAI_THREE_STEP_THRUST, SAMURAI_CUTTING_IN_TWO1,
           SAMURAI_CUTTING_IN_TWO2, SAMURAI_PSYCHE, NIGHTWALKER_BLOOD_SPRAY, NIGHTWALKER_BLOOD_OF_BLOOD,
           NIGHTWALKER_BLOOD_OF_BLOOD_SW, NIGHTWALKER_BLOOD_TRADING, NIGHTWALKER_DEAD1, NIGHTWALKER_REVIVE,
           NIGHTWALKER_MAD_BLOOD, NIGHTWALKER_DEAD2, NIGHTWALKER_DEAD3, NIGHTWALKER_DEAD4, NIGHTWALKER_DEAD5,
           NIGHTWALKER_BLOOD_SPRAY2, NIGHTWALKER_MAD_BLOOD2, NIGHTWALKER_MAD_BLOOD2A, NIGHTWALKER_MAD_BLOOD2B,
           REFLECT_STORM, MAX_ID)

}  // namespace Braxo::Play
