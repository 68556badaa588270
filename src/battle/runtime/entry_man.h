// The spawn manager of one battle: loads every template a stage needs, creates every enemy, boss,
// gimmick and special command the stage script enters, runs the battle's stories and tutorial
// steps, keeps the battle lap time, and owns the pooled hit effects and the looping sounds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "core/sound/se_id.h"
#include "engine/scene/component.h"

namespace Braxo::GM {
class cBossParam;
}  // namespace Braxo::GM

namespace Braxo::Network {
struct cTreasureInfo;
}  // namespace Braxo::Network

namespace Braxo::Play {

class mbEntryTable;
class mbBossActionMain;
class Eff_MaterialColor;
struct cStageGimmickInfo;

class mbEntryMan final : public Component {
    BRAXO_OBJECT(mbEntryMan, Component)
  public:
    // The screen edge an entering object comes from. Bits 0-1: 1 left, 2 right; bits 2-3: 1 back
    // (the near edge), 2 forward (the far edge).
    enum eBorder : int {
        NONE = 0,
        LEFT = 1,
        RIGHT = 2,
        BACK = 4,
        FORWARD = 8,
        LEFT_BACK = 5,
        LEFT_FORWARD = 9,
        RIGHT_BACK = 6,
        RIGHT_FORWARD = 10,
    };
    enum class eMotionID {
        Start = 0,
        Idle = 1,
        Move = 2,
        Dead = 3,
        ActionA = 4,
        ActionB = 5,
        ActionC = 6,
        ActionD = 7,
        ActionE = 8,
        ActionF = 9,
        ActionG = 10,
        ActionH = 11,
        ActionI = 12,
    };
    enum class eChestType { None = 0, Small = 1, Large = 2, Coin = 3 };

    static constexpr int DEAD0_EFFECT_ID = 0;
    static constexpr int DEAD1_EFFECT_ID = 1;
    static constexpr int HIT_EFFECT_ID = 2;
    static constexpr int HIT_WALL_EFFECT_ID = 3;
    static constexpr int ENTRY_EFFECT_ID = 4;
    static constexpr int DEAD2_EFFECT_ID = 6;
    static constexpr int BOSS_MAX = 3;
    static constexpr int SKILL_KIND = 39;
    static constexpr int BOMB_KIND = 9;
    static constexpr int EFFECT_KIND = 7;
    static constexpr int STAGE_GIMMICK_KIND = 5;
    static constexpr float Z_OFFSET = -1000.0f;  // z at which a template is placed to measure it
    static constexpr float EXTENT_SCALE_X = 1.0f;
    static constexpr float EXTENT_SCALE_Z = 1.0f;
    static constexpr float EXTENT_ADD_X = 0.5f;
    static constexpr float EXTENT_ADD_Z = 0.5f;
    static constexpr int EXTRA_ENEMY_INDEX = 9900;
    static constexpr int EXTRA_ENEMY_NUM = 100;
    static constexpr int SE_UNIT_NUM = 16;

    const std::string SHADOW_NAME = "Shadow";
    int ENEMY_ACT_NUM = 7;
    int GIMMICK_ACT_NUM = 25;
    int MONSTER_GIMMICK_ACT_NUM = 11;
    int m_EntryZMax = 432;
    float m_BossStartY = 30;
    float m_BossFallDownTime = 3;
    Color m_DamageColor{1, 1, 1, 0.5f};
    std::vector<std::string> m_MotionNames{"",        "Idle",    "Move",    "Dead",    "ActionA",
                                           "ActionB", "ActionC", "ActionD", "ActionE", "ActionF",
                                           "ActionG", "ActionH", "ActionI"};
    Vector3 m_GenarateEnemyPos;
    float m_GateEnemyAppearTime = 0.1f;
    float m_GateEnemyColliderOnTime = 2;
    float m_EnemyAppearTime = 0.4f;
    float m_EnemyColliderOnTime = 0.4f;
    int m_EnemyCount1 = 0;
    int m_EnemyCount2 = 0;
    std::vector<Ref<GameObject>> m_EnemyOrgs;    // by enemy slot
    std::vector<Ref<GameObject>> m_GimmickOrgs;  // by map-gimmick kind - 1
    std::vector<Ref<GameObject>> m_BossOrgs;     // by boss slot
    std::vector<Ref<GameObject>> m_SkillOrgs;
    std::vector<Ref<GameObject>> m_BombOrgs;
    std::vector<Ref<GameObject>> m_MonsterGimmickOrgs;  // by monster-gimmick kind - 1
    std::vector<Ref<GameObject>> m_EffectOrgs;
    std::vector<Ref<GameObject>> m_QuakeBossDeadOrg{3};
    Ref<GameObject> m_QuakeBombOrg;
    std::vector<Ref<GameObject>> m_StageGimmickOrgs;  // by stage-gimmick kind - 1
    Ref<GameObject> m_OrbBerserkOrg;
    Ref<GameObject> m_OrbVanishOrg;
    std::vector<int> m_BossIds;  // every boss id, ascending
    std::vector<Ref<GameObject>> m_HitEffectObj;
    std::vector<Bounds> m_EnemyBounds;
    std::vector<Bounds> m_GimmickBounds;
    float m_LapCount = 0;  // the battle lap time in seconds
    Ref<GameObject> m_StageObj;
    Ref<mbEntryTable> m_EntryTable;
    std::vector<Ref<GameObject>> m_BossObj{BOSS_MAX};
    Ref<mbBossActionMain> m_BossMain;
    int m_BossIdx = 0;
    std::shared_ptr<GM::cBossParam> m_BossParam;
    std::shared_ptr<cStageGimmickInfo> m_StageGimmickInfo;
    std::vector<int> m_EnemyCounts;
    int m_StageGimmickFlag = 0;
    bool m_StoryAction2Busy = false;
    bool m_StoryAction3Busy = false;
    bool m_StoryAction4Busy = false;
    std::vector<Sys::eSeId> m_SeTbl;
    std::vector<int> m_SeCount;
    int m_SeTblNum = 0;

    mbEntryMan();
    ~mbEntryMan() override;

    // ---- templates, loading, bounds and lap time (entry_man.cpp, entry_man_load.cpp)
    static mbEntryMan* Instance();
    Ref<mbEntryTable> EntryTable() const { return m_EntryTable; }
    Ref<GameObject> GetStageObj() const { return m_StageObj; }
    float LapTime() const { return m_LapCount; }
    const std::vector<Ref<GameObject>>& EnemyOrgs() const { return m_EnemyOrgs; }
    const std::vector<Ref<GameObject>>& MonsterGimmickOrgs() const { return m_MonsterGimmickOrgs; }
    const std::vector<Ref<GameObject>>& StageGimmickOrgs() const { return m_StageGimmickOrgs; }
    const std::vector<Ref<GameObject>>& QuakeBossDeadOrg() const { return m_QuakeBossDeadOrg; }
    Ref<GameObject> QuakeBombOrg() const { return m_QuakeBombOrg; }
    Ref<GameObject> OrbBerserkOrg() const { return m_OrbBerserkOrg; }
    Ref<GameObject> OrbVanishOrg() const { return m_OrbVanishOrg; }
    const std::vector<int>& EnemyCounts() const { return m_EnemyCounts; }
    Ref<GameObject> GetSkillOrg(int id) const;
    Ref<GameObject> GetBombOrg(int id) const;
    Ref<GameObject> GetEffectOrg(int id) const;
    int GetEnemyIndex(int enemyIdx) const;
    int GetBossId2Idx(GM::eBossId id) const;
    bool EnemyRemain() const;
    bool IsMeshScreenBusy() const;  // heat wave, cold wave, strong acid fog or darkness entered

    void SetStageObj(Ref<GameObject> obj);
    Routine LoadAction();
    void SetBounds(const Ref<GameObject>& orgObj, Bounds& resultBound);
    Vector3 GetBorderPos(const Bounds& bound, int flags) const;
    Vector3 GetBorderOffset(int flags, float size) const;
    void SetMapTime(float startTime);
    void CheckEffectOff(const Ref<GameObject>& obj);
    Routine EffectOffAction(Ref<GameObject> obj);

    // ---- enemies and bosses (entry_man_enemies.cpp)
    Ref<GameObject> EntryEnemy(int act, int tableIndex, Vector3 pos, Quaternion rot, Ref<GameObject> stageObj,
                               const std::vector<float>& vals, eBorder flags, float delayTime, bool fromGate,
                               int blockIdx, int subIdx);
    Ref<GameObject> EntryAlterEgo(Ref<GameObject> parent, int tableIndex, Vector3 pos, Quaternion rot,
                                  Ref<GameObject> stageObj, const std::vector<float>& vals);
    Ref<GameObject> EntryBoss(int act, int tableIndex, Vector3 pos, Quaternion rot, Ref<GameObject> stageObj,
                              const std::vector<float>& vals, eBorder flags, int blockIdx, int subIdx);
    void CheckSpecialSpec(std::vector<float>& hits, std::vector<int>& kind);

    // ---- gimmicks, chests and mimics (entry_man_gimmicks.cpp)
    std::vector<Ref<GameObject>> EntryGimmick(int act, int tableIndex, Vector3 pos, Quaternion rot,
                                              Ref<GameObject> stageObj, const std::vector<float>& vals,
                                              eBorder flags, int idx, int subIdx);
    Ref<GameObject> EntryGimmickSub(int act, int tableIndex, Vector3 pos, Quaternion rot,
                                    Ref<GameObject> stageObj, const std::vector<float>& vals, int idx,
                                    int layerIdx, int id, int subIdx);
    Ref<GameObject> EntryMonsterGimmick(int act, int tableIndex, Ref<GameObject> parent,
                                        Ref<GameObject> stageObj, const std::vector<float>& vals,
                                        eBorder flags, int idx);
    void EntryStageGimmick(int actId, Ref<GameObject> stageObj, const std::vector<float>& vals);
    // The treasure list of a chest type in the session's stage-start reply, or none.
    const std::vector<Network::cTreasureInfo>* GetTreasureInfo(eChestType type) const;
    int LotteryChest(eChestType type) const;
    int LotteryMimic(int type) const;

    // ---- special commands, stories and tutorial steps (entry_man_commands.cpp)
    void EntrySpecialCommand(int act, int tableIndex, const std::vector<float>& vals, int x, int z);
    static int GetCriteria(const std::vector<float>& vals);
    bool WaitingForBeforeBossBattle() const { return m_StoryAction2Busy; }
    bool WaitingForAfterBossBattle() const { return m_StoryAction3Busy; }
    bool WaitingForStageClear() const { return m_StoryAction4Busy; }
    Routine StoryAction0(int id);
    Routine StoryAction1(int id);
    Routine StoryAction2(int id);
    Routine StoryAction3(int id);
    Routine StoryAction4(int id);
    Routine StoryAction6(int id);
    Routine TutorialAction1();
    Routine TutorialAction2();
    Routine TutorialAction3();
    Routine WaitAction(float waitTime);
    Routine FadeAction(float fadeTime, float fadeVal1, float fadeVal2);

    // ---- hit and bundle effects, looping sounds (entry_man_effects.cpp)
    void GenHitEffect(Vector3 pos, GM::eElement element, int updown);
    void GenBundleEffect(Vector3 pos, GM::eElement element, int id, float scale);
    // The nine emission values of the hit spark (start speed, start size and count of each of its
    // three particle systems), drawn for the sign of the hit's element advantage.
    static std::vector<float> HitSparkParams(int updown);
    void PlaySe(Sys::eSeId id);
    void StopSe(Sys::eSeId id);

    static void describe(Type<mbEntryMan>& type);

  protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

  private:
    void startStoryStep(int step, int id);
    Routine waitForBoss();
    void reviveAfterTutorialDefeat();
    void resumeAfterTutorialDefeat();
    // Moves the pooled instance of effect `id` to `pos` (making it on first use), tints it with
    // the element and lets `emit` burst every element tint component in it.
    void showPooledEffect(Vector3 pos, GM::eElement element, int id,
                          const std::function<void(Eff_MaterialColor&)>& emit);
};

}  // namespace Braxo::Play
