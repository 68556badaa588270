// The stage editor's boss entry editor, which holds one boss with its stages and actions, and its
// test party editor, which loads the four units of the test party from the game server.
#pragma once

#include <vector>

#include "devtools/rudu_bullet_editors.h"
#include "devtools/string_int.h"
#include "server/actions/tool_listeners.h"

namespace Braxo::Tool::RUDU {

class mbBossEntryEditor final : public Component {
    BRAXO_OBJECT(mbBossEntryEditor, Component)
  public:
    using Table = cStringInt::Table;

    Table m_BossTable090;
    Table m_BossTable091;
    const Table* m_bossTableCurrentVersion = nullptr;
    Ref<mbEnemyBulletPatternEditor> m_BulletPattern;
    cEntryBoss m_EntryBoss;

    mbBossEntryEditor();

    // The table of the stage editor's data format version, chosen once a manager is in the scene.
    const Table* m_BossTable();
    EntryOne* GetEntryOne(int bossStage, int action) { return m_EntryBoss.GetEntryOne(bossStage, action); }
    // Moves the actions' pattern references after one pattern was inserted at or deleted from `first`.
    void UpdateBulletPattern(eUpdateType type, int first);

    static void describe(Type<mbBossEntryEditor>& type);
};

class mbRuduPartyEditor final : public Component, public Network::iRuduGetUnitInfoListener {
    BRAXO_OBJECT(mbRuduPartyEditor, Component)
  public:
    static constexpr int PartyMax = 4;

    std::vector<Network::cUnitData> m_PartyList;
    std::vector<bool> m_Fold;

    void setPartyList();
    bool checkPartyInfo();

    void onSuccessGetUnitInfo(Network::cReply<Network::cUserUnitList> unitList) override;
    void onFailedGetUnitInfo(int errorCode) override;

    static void describe(Type<mbRuduPartyEditor>& type);

  protected:
    void onStart() override;
};

}  // namespace Braxo::Tool::RUDU
