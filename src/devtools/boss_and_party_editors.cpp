/*
 * Keeps the stage editor's boss actions and test party in line with the data around them. The boss
 * editor cuts two action tables from the shared schemas when it is built, picks one by the data
 * version of the scene's manager, and uses it to update pattern references in the action
 * parameters. The party editor normalizes its unit ids, asks the server for those units, and on
 * success places them in the session's parties. A failed request is logged.
 */
#include "devtools/boss_and_party_editors.h"

#include "core/debug.h"
#include "devtools/reference_shift.h"
#include "devtools/rudu_manager.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/unit_records.h"

namespace Braxo::Tool::RUDU {

namespace {

// Row k describes action k; row 0 and the rows past the given ones are empty. Each row is the
// leading part of the group editor's row of the same action.
cStringInt::Table bossRows(const cStringInt::Table& groupTable, std::initializer_list<size_t> lengths) {
    cStringInt::Table table{nullptr};
    size_t action = 0;
    for (size_t length : lengths) {
        const auto& source = groupTable[action++];
        // The entries are copied, so the group editor's table stays untouched. The source row has
        // to hold at least length entries.
        auto row = std::make_shared<cStringInt::Row>(source->begin(),
                                                     source->begin() + static_cast<std::ptrdiff_t>(length));
        table.push_back(std::move(row));
    }
    return table;
}

}  // namespace

mbBossEntryEditor::mbBossEntryEditor() {
    const auto& schemas = cParameterSchemas::Get();
    // The numbers are row lengths and differ by data version: the first row given is cut at 14
    // entries for 0.9.0 and at 20 for the other table.
    m_BossTable090 = bossRows(schemas.m_BossTable090, {14, 16, 11, 15});
    m_BossTable091 = bossRows(schemas.m_BossTable091, {20, 22, 18, 21});
}

void mbBossEntryEditor::describe(Type<mbBossEntryEditor>& type) {
    type.link("m_BulletPattern", &mbBossEntryEditor::m_BulletPattern);
    type.field("m_EntryBoss", &mbBossEntryEditor::m_EntryBoss);
}

const mbBossEntryEditor::Table* mbBossEntryEditor::m_BossTable() {
    // The choice is kept after the first success, so a later change of the manager's version does
    // not switch tables. A failed search is not kept and is repeated on the next call.
    if (m_bossTableCurrentVersion) return m_bossTableCurrentVersion;
    auto manager = findComponent<mbRUDUManager>();
    if (!manager) return nullptr;
    m_bossTableCurrentVersion =
        manager->m_RuduVersion == eRuduVersion::_0_9_0 ? &m_BossTable090 : &m_BossTable091;
    return m_bossTableCurrentVersion;
}

void mbBossEntryEditor::UpdateBulletPattern(eUpdateType type, int first) {
    const Table* table = m_BossTable();
    if (!table) return;
    const int shift = cReferenceShift::signedCount(static_cast<int>(type), 1);
    for (auto& stage : m_EntryBoss.m_BossStagesParameter) {
        for (auto& action : stage.m_BossStageParameter) {
            // An action number outside the table has no row to describe its parameters, so they
            // stay unchanged.
            if (action.m_Act < 0 || action.m_Act >= static_cast<int>(table->size())) continue;
            cStringInt::UpdateBulletPattern((*table)[static_cast<size_t>(action.m_Act)].get(),
                                            &action.m_Params, shift, first);
        }
    }
}

// Test party.

void mbRuduPartyEditor::describe(Type<mbRuduPartyEditor>& type) {
    type.field("m_PartyList", &mbRuduPartyEditor::m_PartyList);
}

void mbRuduPartyEditor::setPartyList() {
    // A list of another size is rebuilt with four entries that keep just the unit ids: 5 and 7
    // become 5, 7, -1, -1, and entries past the fourth are dropped.
    if (m_PartyList.size() != PartyMax) {
        std::vector<Network::cUnitData> made(PartyMax);
        for (size_t i = 0; i < made.size(); ++i)
            made[i].unit_id = i < m_PartyList.size() ? m_PartyList[i].unit_id : -1;
        m_PartyList = std::move(made);
    }
    if (m_Fold.size() != PartyMax) m_Fold.assign(PartyMax, false);
}

bool mbRuduPartyEditor::checkPartyInfo() {
    bool any = false;
    for (auto& unit : m_PartyList) {
        // Ids count from 1 and lower ones become -1: 12, 0, -3 turns into 12, -1, -1, and the
        // result is true.
        if (unit.unit_id < 1) unit.unit_id = -1;
        if (unit.unit_id >= 1) any = true;
    }
    return any;
}

void mbRuduPartyEditor::onStart() {
    // The check also cleans the ids before they are sent. A party without a unit makes no request.
    if (checkPartyInfo()) Network::cNetworkListenerManager::getRuduPartyInfo(this, m_PartyList);
}

void mbRuduPartyEditor::onSuccessGetUnitInfo(Network::cReply<Network::cUserUnitList> unitList) {
    auto& session = Sys::cGlobalValue::instance();
    session.unitList = unitList;
    auto parties = std::make_shared<Network::cPartyList>();
    // The five parties get the same units, so the test party is in place whichever of them is
    // used.
    for (int32_t p = 0; p < 5; ++p) {
        Network::cPartyInfo party(0, p);
        for (int slot = 0;
             slot < Network::cPartyInfo::kSlotCount && slot < static_cast<int>(m_PartyList.size()); ++slot)
            party.SetUnitId(slot, m_PartyList[static_cast<size_t>(slot)].unit_id);
        parties->party_list.push_back(party);
    }
    session.partyList = parties;
    session.setPartyId(0);
}

void mbRuduPartyEditor::onFailedGetUnitInfo(int errorCode) {
    Sys::cDebug::LogError(Network::cErrorCode::GetErrorInfo(errorCode));
}

}  // namespace Braxo::Tool::RUDU
