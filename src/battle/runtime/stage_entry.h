// The stage script: the blocks of a stage in the order of their start lines, and the runner that
// fires them when the map reaches them, enters their members through the spawn manager, and runs
// the waves, the stock queue and the live group of a stage.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/runtime/enemy_group.h"
#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo {
class Camera;
}  // namespace Braxo

namespace Braxo::GM {
class cBossParam;
}  // namespace Braxo::GM

namespace Braxo::Play {

class mbMapEntry;
class mbEntryMan;
class mbEntryTable;

class mbStageEntry final : public Component {
    BRAXO_OBJECT(mbStageEntry, Component)
  public:
    // The stage editor's small-enemy gimmick settings; the battle never reads them.
    struct cEntryOneGimmickParameter {
        int32_t m_Index = 0;
        std::vector<float> m_Params;
        static void describe(Type<cEntryOneGimmickParameter>& type);
    };

    // One member of a block.
    struct cEntryOne {
        int32_t m_Index = 0;  // row of the entry table
        int32_t m_X = 0;      // screen grid: -288 left edge, 288 right edge
        int32_t m_Z = 0;      // screen grid: -512 bottom edge, 512 top edge
        int32_t m_Act = 0;    // behaviour number, read against the row category's enumeration
        std::vector<float> m_Params;
        std::vector<cEntryOneGimmickParameter> m_GimmickParams;
        bool m_Show = false;
        float m_DelayTime = 0;  // seconds from the block's firing to the member's entry
        static void describe(Type<cEntryOne>& type);
    };

    // One block of the script.
    struct cEntryInfo {
        std::string m_Name;
        float m_StartLine = 0;  // scroll line, or map time in seconds on a timeline map
        int32_t m_Size = 0;     // members taken from m_One
        bool m_Show = false;
        std::vector<cEntryOne> m_One;
        bool m_Stock = false;  // a wave that waits for the wave before it
        static void describe(Type<cEntryInfo>& type);
    };

    // The objects entered by one firing of a block, by member index; shared by its delayed entries.
    using EntryObjects = std::shared_ptr<std::vector<Ref<GameObject>>>;

    static constexpr float SMALL_NUM = 0.001f;
    static constexpr float MIDDLE_BOSS_BUSY = 2.0f;
    static constexpr int I_SCREEN_HALF_WIDTH = 288;
    static constexpr int I_SCREEN_HALF_HEIGHT = 512;
    static constexpr float SCREEN_HALF_WIDTH = 288.0f;
    static constexpr float SCREEN_WIDTH = 576.0f;
    static constexpr float SCREEN_HALF_HEIGHT = 512.0f;
    static constexpr float SCREEN_HEIGHT = 1024.0f;
    static constexpr float LEFT_POS_X = -20.0f;
    static constexpr float RIGHT_POS_X = 20.0f;
    static constexpr float LINE_POS_Y1 = 0.1f;
    static constexpr float LINE_POS_Y2 = 0.2f;

    const std::string SCALE_OBJ_NAME = "scale";
    const std::string ENTRY_OBJ_NAME = "entry";
    const std::string STOCK_OBJ_NAME = "stock";
    const std::string WAIT_OBJ_NAME = "wait";
    int32_t m_Size = 0;
    std::vector<cEntryInfo> m_Data;
    int32_t m_CurrentBlock = -1;
    bool m_GizmoOk = false;
    Ref<mbMapEntry> m_MapEntry;
    Ref<GameObject> m_MapRoot;
    Vector3 m_TopPos;  // floor point under the bottom centre of the screen
    Vector3 m_LastMapPos;
    Ref<Camera> m_MainCamera;
    int32_t m_LastIndex = 0;  // first block not fired yet
    bool initEntryMan = false;
    bool m_doneInit = false;
    float m_MiddleBossCount = 0;  // seconds of the middle-boss hold
    bool m_NextIsStock = false;
    std::vector<Ref<GameObject>> m_EnemyGroupList;  // the live group
    std::vector<int32_t> m_StockList;               // the stock queue, first in first out
    float m_EnemyRemainTimer = 0;
    bool m_isStartGimmick = false;
    bool m_isStartDone = false;

    // The runner (stage_entry.cpp).
    void _Start();
    void SetupStartGimmick();
    void EntryObject(int32_t idx);
    void EntryObjectNext(int32_t idx, float z, bool stock, cEnemyGroupList groupList);
    void Rewind();
    void InitCamera();
    Vector3 TopPos() const { return m_TopPos; }
    Routine StageGimmickAction();

    // Entry of single members (stage_entry_members.cpp).
    void entryEnemy(Ref<mbEntryMan> entryMan, cEntryOne eo, Vector3 iconPos, EntryObjects objs, int32_t index,
                    int flags, cEnemyGroupList groupList, int32_t blockIdx);
    Routine waitEntryEnemy(Ref<mbEntryMan> entryMan, cEntryOne eo, Vector3 iconPos, EntryObjects objs,
                           int32_t index, int flags, cEnemyGroupList groupList, int32_t blockIdx);
    void entryMapGimmick(int32_t objIndex, Ref<mbEntryMan> entryMan, cEntryOne eo, Vector3 iconPos,
                         EntryObjects objs, int32_t index, int flags, cEnemyGroupList groupList);
    Routine waitEntryMapGimmick(int32_t objIndex, Ref<mbEntryMan> entryMan, cEntryOne eo, Vector3 iconPos,
                                EntryObjects objs, int32_t index, int flags, cEnemyGroupList groupList);
    Routine waitEntryMonsterGimmick(Ref<mbEntryMan> entryMan, cEntryOne eo, EntryObjects objs, int32_t index,
                                    int flags, int32_t idx, float delayTime);
    Routine waitEntrySpecialCommand(Ref<mbEntryMan> entryMan, cEntryOne eo, int32_t idx,
                                    cEnemyGroupList groupList);
    Routine entryEffectAction(Ref<GameObject> obj, GM::eElement elem);
    void EntryObjectOne(Transform* parent, int32_t idx, int32_t subIdx, float waitTime,
                        cEnemyGroupList groupList);
    Ref<GameObject> EntryAlterEgo(Ref<GameObject> parentObj, int32_t idx, int32_t subIdx, float angle);
    static Transform* GetScaleObject(const Ref<GameObject>& obj);
    static Transform* GetEntryObject(const Ref<GameObject>& obj);

    // Waves, stock queue and live group (stage_entry_waves.cpp).
    void AddObjectToEnemyGroupList(Ref<GameObject> obj, cEnemyGroupList groupList,
                                   cEnemyGroup::eCategory cate);
    Routine EntryObjectAction(int32_t idx);
    bool EnemyRemain();
    void ClearStock();

    static void describe(Type<mbStageEntry>& type);

  protected:
    void onUpdate() override;

  private:
    std::vector<Ref<GameObject>> m_WaitPlaceholders;  // "wait" objects of delayed entries still running

    int32_t blockCount() const;
    bool isStockBlock(int32_t idx) const;
    Ref<mbEntryTable> entryTable() const;
    static float frameTime();  // 0 while time is stopped
    void fireTimeline(float lap, float dt);
    void fireScroll(float a);
    Vector3 gridToFloor(int32_t x, int32_t z) const;
    static int borderOf(const cEntryOne& eo, int32_t z, int32_t entryZMax);
    void enterMember(const mbEntryTable& table, const Ref<mbEntryMan>& entryMan, const cEntryInfo& block,
                     const cEntryOne& eo, const EntryObjects& objs, int32_t j, int32_t idx,
                     const cEnemyGroupList& groupList);
    void sweepLiveGroup();
    static GM::eStageType stageType();  // of the battle main component; Normal without one
    std::shared_ptr<GM::cBossParam> nextBossParam(int32_t idx) const;
    Ref<GameObject> makePlaceholder(const std::string& name, const cEnemyGroupList& groupList,
                                    cEnemyGroup::eCategory category);
};

}  // namespace Braxo::Play
