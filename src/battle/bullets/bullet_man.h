// The bullet manager: owns every bullet of both sides for one battle. It builds the layer containers
// under "GameSpace", loads the template of every bullet kind the battle can need, merges the stage's
// and the party's launch tables into one table addressed by merged index, serves every launch, and
// keeps the shot reserve ring, the reflected volleys and the battle's clocks.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/bullets/launch_shot_reserve.h"
#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo {
class Camera;
}

namespace Braxo::Tool::RUDU {
class cRuduTestMapParams;
}  // namespace Braxo::Tool::RUDU

namespace Braxo::Play {

class mbBulletBase;
class mbBulletData;
enum class eCollisionLayer : int32_t;

class mbBulletMan final : public Component {
    BRAXO_OBJECT(mbBulletMan, Component)
  public:
    enum class eBulletType : int32_t {
        NONE = 0,
        ENEMY_BULLET = 1,
        PLAYER_SHOT = 2,
        EFFECT = 3,
        ITEM = 4,
        ENEMY = 5
    };

    // Source tables of the merge.
    static constexpr int PLAYER_SHOT_PAT = 0;
    static constexpr int PLAYER_SKILL_PAT = 7;
    static constexpr int PLAYER_BOMB_PAT = 8;
    static constexpr int RESERVE_PAT = 9;
    static constexpr int BASE_INDEX_NUM = 10;
    static constexpr int RESERVE_LAUNCH_BASE = 8;
    static constexpr int RESERVE_LAUNCH_PAT = 8;

    // Reserve entries, counted from m_BaseIndex[RESERVE_PAT] and m_PatIndex[RESERVE_PAT].
    static constexpr int ONI_ID = 0;
    static constexpr int ONI_RESERVE_BASE_IDX = 1;
    static constexpr int ONI_RESERVE_PAT_IDX = 1;
    static constexpr int DROP_ITEM_RESERVE_BASE_IDX = 2;
    static constexpr int DROP_ITEM_RESERVE_PAT_IDX = 2;
    static constexpr int SHADOW_RESERVE_BASE_IDX = 3;
    static constexpr int SHADOW_RESERVE_PAT_IDX = 3;
    static constexpr int MC1_RESERVE_BASE_IDX = 4;
    static constexpr int MC2_RESERVE_BASE_IDX = 5;
    static constexpr int MC3_RESERVE_BASE_IDX = 6;
    static constexpr int MC4_RESERVE_BASE_IDX = 7;
    static constexpr int MC1_RESERVE_PAT_IDX = 4;
    static constexpr int MC2_RESERVE_PAT_IDX = 5;
    static constexpr int MC3_RESERVE_PAT_IDX = 6;
    static constexpr int MC4_RESERVE_PAT_IDX = 7;

    // Launch points.
    static constexpr int POINT_ID_XUZU = 200;
    static constexpr int POINT_ID_XSZU = 201;
    static constexpr int POINT_ID_XUZS = 202;
    static constexpr int POINT_ID_XSZS = 203;
    static constexpr int POINT_ID_ENEMY = 300;
    static constexpr int POINT_ID_ENEMY2 = 400;

    // Smallest capacity of a new container.
    static constexpr int PLAYER_PARTICLE_NUM = 64;
    static constexpr int ENEMY_PARTICLE_NUM = 128;

    // Kind counts.
    static constexpr int BULLET_KIND = 13;
    static constexpr int SHOT_KIND = 241;
    static constexpr int SHOT_KIND1000 = 102;
    static constexpr int SHOT_KIND2000 = 101;
    static constexpr int SHOT_KIND3000 = 116;
    static constexpr int SHOT_KIND4000 = 15;
    static constexpr int SHOT_KIND5000 = 29;
    static constexpr int SHOT_KIND6000 = 32;
    static constexpr int SHOT_KIND7000 = 1;
    static constexpr int SHOT_KIND8000 = 1;
    static constexpr int SHOT_KIND9000 = 1;
    static constexpr int SHOT_KIND10000 = 1;
    static constexpr int SHOT_KIND11000 = 1;
    static constexpr int SHOT_KIND12000 = 1;
    static constexpr int SHOT_KIND13000 = 1;
    static constexpr int SHOT_KIND14000 = 1;
    static constexpr int SHOT_KIND_ALL = 636;
    static constexpr int EFFECT_KIND = 8;
    static constexpr int ITEM_KIND = 24;
    static constexpr int ENEMY_KIND = 1;
    static constexpr int TOTAL_KIND = 682;

    // Item launch ids: an ITEM launch at one of these builds its own base.
    static constexpr int COIN_ID2 = 20;
    static constexpr int COIN_ID = 21;
    static constexpr int LIFE_ORB_ID = 22;
    static constexpr int POWER_ORB_ID = 23;
    static constexpr int BERSERK_ORB_ID = 24;
    static constexpr int VANISH_ORB_ID = 25;
    static constexpr int BOMB_ORB_ID = 26;
    static constexpr int TIME_STOP_ORB_ID = 27;
    static constexpr int CRYSTAL1_ID = 28;
    static constexpr int CRYSTAL2_ID = 29;
    static constexpr int CRYSTAL3_ID = 30;
    static constexpr int BIG_COIN_ID = 31;
    static constexpr int CUP1_ID = 32;
    static constexpr int CUP2_ID = 33;
    static constexpr int CUP3_ID = 34;

    static constexpr int ITEM_DAMAGE_KIND = 4;
    static constexpr int ITEM_CRITICAL_KIND = 23;

    // Shot ids the launch code and the containers name.
    static constexpr int KNIGHT_LASER_ID = 24;
    static constexpr int FORMATION_DRONE_LASER_ID = 41;
    static constexpr int SHOCK_WAVE_ID1 = 19;
    static constexpr int SHOCK_WAVE_ID2 = 58;
    static constexpr int HUNTER_SCATTER1B_ID = 199;
    static constexpr int SAMURAI_SHOCKWAVE_ID = 192;
    static constexpr int WIZARD_MAGIC_BUBBLE_RUPTURE = 60;
    static constexpr int WIZARD_MAGIC_BUBBLE_BOMB = 61;

    static constexpr float ONE_PER_60 = 1.0f / 60.0f;
    static constexpr float BASE_ANGLE = 270;
    static constexpr float DEAD_Y = -10000;  // the y of an absent launch position
    static constexpr float LASER_RADIUS = 0.3f;
    static constexpr int SHOT_RESERVE_NUM = 512;

    std::string GAME_SPACE = "GameSpace";
    float STAGE_TIMER = 90;  // seconds
    std::vector<cLaunchShotReserve> m_LaunchShotReserve;
    int m_LaunchShotReserveHead = 0;
    int m_LaunchShotReserveTail = 0;
    Ref<GameObject> m_TargetObj;
    std::vector<std::shared_ptr<cBulletLaunchBase>> m_BulletLaunchBase;
    std::vector<std::shared_ptr<cBulletLaunchPattern>> m_BulletLaunchPattern;
    std::vector<Ref<GameObject>> m_LayersObj;  // by collision layer
    std::vector<int> m_PatIndex;
    std::vector<int> m_BaseIndex;
    int m_CollisionLayerMask = 0;
    Ref<GameObject> m_MainBulletOrg;
    Ref<GameObject> m_CoinTargetObj;
    std::vector<Ref<GameObject>> m_BulletDataOrgs;
    std::vector<Ref<GameObject>> m_BulletOrgs;  // by absolute kind; none for kinds not loaded
    std::vector<bool> m_UseShot;
    std::vector<bool> m_UseSkill;
    std::vector<bool> m_UseBomb;
    std::vector<bool> m_UseShriken;  // by absolute kind: a particle container
    std::vector<bool> m_Follow;
    std::vector<bool> m_IgnoreRotation;
    bool m_LoadDone = false;
    std::vector<eCollisionLayer> m_CollisionLayer;  // by absolute kind
    float CoinRandomSpeed = 0;
    int CoinLife = 1;
    Ref<GameObject> m_PlayerObj;
    Vector3 m_PlayerPos;  // the unit's floor position, for aiming
    std::vector<Vector3> SpawnPos;
    uint32_t m_SerialNo = 0;
    Ref<Camera> m_c1;
    bool m_BossReflectBusy = false;
    bool m_DoOneGroup = false;
    float m_Time = 0;  // seconds of scaled time since the start routine began
    bool m_isStartDone = false;
    int m_oniNum = 0;

    mbBulletMan();
    ~mbBulletMan() override;

    // The battle's manager, or none before its start routine ran and after it is destroyed.
    static mbBulletMan* Instance();
    // Makes a manager the battle's one (its start routine does this; a harness that builds its own
    // battle may too).
    static void SetInstance(mbBulletMan* man) { s_Instance = man; }

    // Starts the start routine; called once by the battle main component.
    void _Start();
    bool LoadDone() const { return m_LoadDone; }
    std::vector<bool>& UseShot() { return m_UseShot; }
    std::vector<bool>& UseSkill() { return m_UseSkill; }
    std::vector<bool>& UseBomb() { return m_UseBomb; }
    Ref<GameObject> CoinTargetObj() const { return m_CoinTargetObj; }
    void CoinTargetObj(Ref<GameObject> target) { m_CoinTargetObj = std::move(target); }
    // CoinLife = life; CoinRandomSpeed from the general tuning's pairs (coin count threshold, speed).
    void SetCoinSpeed(int num, int life);
    bool BossReflectBusy() const { return m_BossReflectBusy; }
    bool DoOneGroup() const { return m_DoOneGroup; }
    // Writing false closes the serial group at once.
    void DoOneGroup(bool one);
    uint32_t SerialNo() const { return m_SerialNo; }
    // Viewport x and y of the battle camera both within [0, 1].
    bool IsInViewport(Vector3 pos) const;

    static int GetKindHead(eBulletType type);
    static eBulletType GetKind(int kind);
    // The template path of an absolute kind, "" outside the kinds.
    static std::string KindPath(int kind);
    // Keeps the loaded template of an absolute kind with its particle, follow, rotation and layer
    // flags; the per-kind arrays must already have their full size.
    void TakeTemplate(int kind, const Ref<GameObject>& original);

    // The merge of the ten source tables and the reserve entries.
    void AddBulletLaunchBase();
    // Puts the stage editor's test-map bullet table into the map's own table (none without a map).
    void TakeTestMapTables(Tool::RUDU::cRuduTestMapParams& handOver);
    // The merge itself, over the stage's table and the nine party tables in merge order; a missing
    // source takes the failure path. Starts no clock.
    void MergeTables(std::span<const mbBulletData* const> sources);

    // Launching a volley, particle form: every position into one pooled container.
    Ref<GameObject> LaunchBullets(float& aimToPlayerAngle, bool aimToPlayerFirst, const GameObject* parentObj,
                                  std::span<const Vector3> pos, std::span<const Vector2> rates, int idx,
                                  float offsetAngle, int Attribute, eBulletType bulletType, float vy,
                                  int entryIndex, int attackIndex, int directAttack, float waitStart);
    Ref<GameObject> LaunchBullets(const GameObject* parentObj, std::span<const Vector3> pos,
                                  std::span<const Vector2> rates, int idx, float offsetAngle, int Attribute,
                                  eBulletType bulletType, float vy, int entryIndex, int attackIndex,
                                  int directAttack, float waitStart);
    // Object form: one object per bullet at trans; returns the last one made.
    Ref<GameObject> LaunchBullets(const GameObject* parentObj, GameObject& trans, Vector2 rate, int idx,
                                  float offsetAngle, int Attribute, eBulletType bulletType, float vy,
                                  int entryIndex, int attackIndex, int directAttack, bool follow,
                                  float laserLength);

    // Front doors: the particle or the object form by the kind's particle flag.
    Ref<GameObject> LaunchBullet(float& aimToPlayerAngle, bool aimToPlayerFirst, Vector3 pos, int idx,
                                 float offsetAngle, int Attribute, eBulletType bulletType, float vy,
                                 int entryIndex, int attackIndex, int directAttack, float waitStart,
                                 std::span<const Vector2> rates = {});
    Ref<GameObject> LaunchBullet(Vector3 pos, int idx, float offsetAngle, int Attribute,
                                 eBulletType bulletType, float vy, int entryIndex, int attackIndex,
                                 int directAttack, float waitStart, std::span<const Vector2> rates = {});
    Ref<GameObject> LaunchBullet(float& aimToPlayerAngle, bool aimToPlayerFirst, GameObject& trans, int idx,
                                 float offsetAngle, int Attribute, eBulletType bulletType, float vy,
                                 int entryIndex, int attackIndex, int directAttack, float waitStart);
    Ref<GameObject> LaunchBullet(GameObject& trans, int idx, float offsetAngle, int Attribute,
                                 eBulletType bulletType, float vy, int entryIndex, int attackIndex,
                                 int directAttack, float waitStart);
    Ref<GameObject> LaunchBullet(float& aimToPlayerAngle, bool aimToPlayerFirst, GameObject& trans,
                                 Vector3 pos, int idx, float offsetAngle, int Attribute,
                                 eBulletType bulletType, float vy, int entryIndex, int attackIndex,
                                 int directAttack, float waitStart);
    Ref<GameObject> LaunchBullet(GameObject& trans, Vector3 pos, int idx, float offsetAngle, int Attribute,
                                 eBulletType bulletType, float vy, int entryIndex, int attackIndex,
                                 int directAttack, float waitStart);
    // A single effect-like launch with a size scale (break effects of the collision code).
    Ref<GameObject> LaunchBulletType2(Vector3 pos, int idx, float offsetAngle, int Attribute,
                                      eBulletType bulletType, float scale);

    // A child volley of a bullet of the container parentObj.
    void SpawnBullet(float& aimToPlayerAngle, bool aimToPlayerFirst, const GameObject& parentObj, Vector3 pos,
                     int idx, float offsetAngle, int Attribute, int entryIndex, int attackIndex);
    void SpawnBullet(const GameObject& parentObj, Vector3 pos, int idx, float offsetAngle, int Attribute,
                     int entryIndex, int attackIndex);
    void SetSpawnPos(float x, float z, int index);
    // Reserve entry idx as an effect particle at the object's position (shadows, magic circles).
    Ref<GameObject> LaunchShadow(const GameObject& obj, int Attribute, int idx);
    // Live bullet groups of base idx.
    int CountGroupShot(int idx, eBulletType bulletType);
    void ChangeGroupAssignment(int cl, int kind, uint32_t serialNo);
    // The item kind of an item launch id, -1 below 20.
    static int GetItemIdx(int idx);

    // The party's shots.
    void LaunchShot(std::span<const Vector3> pos, std::span<const Vector2> rates, int idx, float offsetAngle,
                    int Attribute, int attacker, int attackIndex, float laserLength, float waitStart);
    Ref<GameObject> LaunchShotOne(Vector3 pos, std::span<const Vector2> rates, int idx, float offsetAngle,
                                  int Attribute, int attacker, int attackIndex, float waitStart);
    void LaunchPlayerShot(std::span<const Vector3> pos, std::span<const Vector2> rates, int idx,
                          float offsetAngle, int Attribute, int attacker, int attackIndex, float laserLength,
                          float waitStart, int idx2, int num);
    // The container (particle kinds) or each launched object (none for absent positions); nothing
    // for a kind that follows its owner.
    std::optional<std::vector<Ref<GameObject>>> LaunchPlayerShots(
        std::span<const Vector3> pos, std::span<const Vector2> rates, int idx, float offsetAngle,
        int Attribute, int attacker, int attackIndex, float laserLength, float waitStart, int idx2, int num);
    Ref<GameObject> LaunchLaser(Vector3 pos, Vector2 rate, int idx, float offsetAngle, int Attribute,
                                int attacker, int attackIndex, float laserLength);
    // The raw m_Kind of base idx, or -1.
    int GetShotKind(int idx) const;
    Ref<GameObject> GetSkillOrg(int idx) const;
    Ref<GameObject> GetShotOrg(int shotId, int classLevel) const;

    // The shot reserve ring.
    void LaunchShotReserve(std::span<const Vector3> pos, int idx, int Attribute, int attacker,
                           int attackIndex);
    void ClearLaunchShotReserve();
    int ReserveCount() const;
    Routine LaunchReflectPlayerBullet();

    // Reflected volleys of hostile objects of the entry table.
    void ReflectEnemyBullet(Ref<GameObject> obj, int tblidx);
    Routine LaunchReflectEnemyBullet(Ref<GameObject> obj, int tblidx);
    void ReflectBossBullet(Ref<GameObject> obj, int tblidx);
    Routine LaunchReflectBossBullet(Ref<GameObject> obj, int tblidx);
    Routine SetBossBusy(float wait);

    // The battle's clocks and the time-up ogres.
    Routine TimerAction();
    // How fast the count-down runs in this stage: faster under the hurrying stage gimmick, slower
    // with the unit's boss-time accessories (Normal stages only).
    static float CountDownRate(GM::eStageType stageType);
    Routine TimeAttackAction();
    void StageTimerAction();
    Routine OgreAction();
    void DestroyOgre();

    // Drop items, number popups and critical marks.
    Ref<GameObject> LaunchDropItem(Vector3 pos, GM::eItemCategory category, int64_t itemId,
                                   GM::eRarity rarity);
    Ref<GameObject> LaunchNumbers(Vector3 pos, int64_t number, float numScale, int col, bool isBoss,
                                  bool isDamage);
    Ref<GameObject> LaunchCritical(Vector3 pos);

    void onDestroy() override;
    void onUpdate() override;

    static void describe(Type<mbBulletMan>& type);

  private:
    Routine StartAction();
    void BuildLayers();
    void LoadTemplates();
    void MergeFailed();
    void SetupReserveEntries();
    void StartStageClock();

    static mbBulletMan* s_Instance;
};

}  // namespace Braxo::Play
