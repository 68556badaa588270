// The party manager's start-up: the roster from the session, test slots or developer parameters, the
// tuning tables shared with the battle template, the first placement and the drop and chest tallies.
#include "battle/party/player_man.h"

#include "battle/bullets/bullet_man.h"
#include "battle/controller/player_input.h"
#include "battle/party/bard_eigenvalue.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/healer_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/nightwalker_eigenvalue.h"
#include "battle/party/ninja_eigenvalue.h"
#include "battle/party/player_info.h"
#include "battle/party/samurai_eigenvalue.h"
#include "battle/party/wizard_eigenvalue.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/stage_play_info.h"
#include "battle/runtime/test_main.h"
#include "content/asset_holders.h"
#include "content/asset_names.h"
#include "content/localize.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/debug_setting.h"
#include "core/game_setting.h"
#include "core/sound/se.h"
#include "engine/assets/asset_types.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "server/error_code.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"
#include "server/records/stage_play_records.h"

namespace Braxo::Play {

namespace {

constexpr int64_t kDeveloperUnitLimit = 201;  // developer parameter ids from here fall back to unit 1

// The numbers are the values of the debug setting that loadMode casts, so they have to stay as
// they are. Normal takes the session's party, TestParty takes the debug slots and asks the server
// for their values, DeveloperParams reads the developer parameter assets and asks the server for
// nothing.
enum class eLoadMode { Normal = 0, TestParty = 1, DeveloperParams = 2 };

eLoadMode loadMode() {
    return static_cast<eLoadMode>(Sys::cDebugSetting::LoadModeParamId());
}

// The developer's four test units, those above 0, in slot order.
std::vector<int> debugPlayerList() {
    std::vector<int> ids;
    for (int id : {Sys::cDebugSetting::KnightParamId(), Sys::cDebugSetting::HunterParamId(),
                   Sys::cDebugSetting::WizardParamId(), Sys::cDebugSetting::Unit4ParamId()})
        if (id > 0) ids.push_back(id);
    return ids;
}

struct TestSlot {
    int level, skillLevel, limitBreak, spec;
};

// Slots are counted from 0, and any k outside 0 to 2 reads the fourth slot's settings.
// applyServerValues calls it with 0 to 3.
TestSlot testSlot(int k) {
    using S = Sys::cDebugSetting;
    switch (k) {
        case 0:
            return {S::Slot1UnitLevel(), S::Slot1SkillLevel(), S::Slot1LimitBreak(), S::Slot1SpecialSpec()};
        case 1:
            return {S::Slot2UnitLevel(), S::Slot2SkillLevel(), S::Slot2LimitBreak(), S::Slot2SpecialSpec()};
        case 2:
            return {S::Slot3UnitLevel(), S::Slot3SkillLevel(), S::Slot3LimitBreak(), S::Slot3SpecialSpec()};
        default:
            return {S::Slot4UnitLevel(), S::Slot4SkillLevel(), S::Slot4LimitBreak(), S::Slot4SpecialSpec()};
    }
}

// A short name that the localisation lacks comes back as its key.
bool hasShortName(int unitId) {
    const std::string name = GM::cLocalize::GetShortName(static_cast<GM::eUnitId>(unitId));
    // The prefix is 13 characters long, so a length of 14 means the prefix with at least one
    // character after it: "UnitShortName7" counts as a key and is refused, while a real name of
    // any length passes.
    return !name.empty() && !(name.size() >= 14 && name.starts_with("UnitShortName"));
}

// The authored record of a unit kind, or none when its parameter asset is missing.
std::shared_ptr<cPlayerInformation> loadAuthoredRecord(int unitId, eLoadMode mode) {
    // The asset stays empty when no resource manager exists, and the null checks below turn that
    // into the same "none" as an asset of the wrong type or one without a record. In developer
    // mode id 200 loads its own asset and id 201 loads that of unit 1.
    Ref<Object> asset;
    if (mode == eLoadMode::DeveloperParams)
        asset = Sys::cAssetNameManager::LoadUnitDebugParam(unitId >= kDeveloperUnitLimit ? 1 : unitId);
    else if (Sys::cResources::exists())
        asset = Sys::cResources::Load(Sys::cAssetNameManager::GetUnitParamPath(unitId));
    std::shared_ptr<soPlayerInfo> params;
    if (auto data = asset.as<DataAsset>()) params = data->record<soPlayerInfo>();
    if (!params || !params->m_PlayerInfo) return nullptr;
    // Each call gives a fresh copy. Life, gauges and server values are later written into it, and
    // these must not reach the asset's record or a second slot that holds the same unit.
    return std::make_shared<cPlayerInformation>(*params->m_PlayerInfo);
}

// Falls back to the model of unit 1. When that fails too the reference is empty, and _Start still
// stores it, so that m_PlayerOrgs keeps one entry per roster slot.
Ref<GameObject> loadUnitModel(int unitId) {
    if (!Sys::cResources::exists()) return {};
    auto model = Sys::cResources::Load<GameObject>(Sys::cAssetNameManager::GetUnitAssetPath(unitId));
    if (!model) model = Sys::cResources::Load<GameObject>(Sys::cAssetNameManager::GetUnitAssetPath(1));
    return model;
}

Ref<GameObject> loadPlayTemplate(std::string_view path) {
    return Sys::cPlayAsset::Load<GameObject>(path);
}

}  // namespace

Ref<mbPlayerMan> mbPlayerMan::Instance() {
    return s_Instance;
}

// The unit object belongs to the bullet manager, so the result is an empty reference for as long
// as that manager does not exist.
Ref<GameObject> mbPlayerMan::PlayerObj() const {
    auto* bullets = mbBulletMan::Instance();
    return bullets ? bullets->m_PlayerObj : Ref<GameObject>();
}

// Gives 0 when the play index lies outside the roster, for example with an empty party. The id is
// the one in the record, which in developer mode can differ from the requested id in
// m_LoadPlayerInfo.
int mbPlayerMan::currentPlayerUnit() const {
    if (m_PlayIndex < 0 || m_PlayIndex >= static_cast<int>(m_PlayerInfo.size())) return 0;
    return m_PlayerInfo[static_cast<size_t>(m_PlayIndex)]->entryID;
}

void mbPlayerMan::SlowMagic(bool inside) {
    if (!inside) return;
    // The sound marks the entry into the field: it plays when the timer stands at 0, and while the
    // unit stays inside the timer is topped up before it runs out. The test is for exactly 0, so
    // the countdown has to stop on 0 and not below it.
    if (m_SlowMagicCount == 0) Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_magiccircle_slow);
    m_SlowMagicCount = 0.1f;
}

void mbPlayerMan::SpeedupMagic(bool inside) {
    // A false is ignored and does not clear the timer. Several fields can thus report in one
    // frame, and one that does not hold the unit cannot cancel another that does.
    if (!inside) return;
    if (m_SpeedupMagicCount == 0) Sys::cSe::PlayOneShot(Sys::eSeId::MAP_PUB_magiccircle_slow);
    m_SpeedupMagicCount = 0.1f;
}

void mbPlayerMan::_Start() {
    // Has to come first: it replaces the rects, the tuning tables and the fallback unit ids that
    // the steps below read or change.
    takeBattleTemplate();
    const bool testRoom = Sys::cGlobalValue::exists() && Sys::cGlobalValue::instance().isTestPlay();
    // With the default rects the upper edge of the play area drops from 0.94 to 0.87 of the screen
    // height. Done before takeBattleTemplate, the change would be overwritten by the template's
    // rect.
    if (testRoom) m_PlayRect = m_PlayRect2;

    m_GivenDamageSum = {};
    m_SamuraiPS2Level = {};
    m_DamageSum = 0;
    m_SamuraiPS2Count = 0;
    m_NightwalkerPS1Count = m_NightwalkerPS1Count2 = 0;
    m_isStartDone = true;

    // The returned reference is not needed here, as the ids are also left in m_LoadPlayerInfo.
    // buildRoster turns them into records, and applyServerValues needs those records, so the three
    // calls depend on this order.
    getLoadPlayerInfo();
    buildRoster();
    applyServerValues();

    m_PlayerOrgs.clear();
    for (auto& record : m_PlayerInfo) {
        // Follows applyServerValues so that, in a normal battle, the stored life starts from the
        // owned unit's life and not from the authored one.
        record->hP = record->life;
        record->chargeOfSkill1 = 1;
        record->chargeOfBomb = 1;
        m_PlayerOrgs.push_back(loadUnitModel(record->entryID));
    }

    m_ColliderMarkOrg = loadPlayTemplate("Play/Player/Etc/ColliderMark");
    m_BombChargeOrg = loadPlayTemplate("Play/Player/Etc/BombCharge");
    m_BombFullChargeOrg = loadPlayTemplate("Play/Player/Etc/BombFullCharge");
    m_PlayerBarrierOrg = loadPlayTemplate("Play/Player/Etc/PlayerBarrier");
    m_PlayerRevivalOrg = loadPlayTemplate("Play/Player/Etc/PlayerRevival");
    m_PlayerContinueOrg = loadPlayTemplate("Play/Player/Etc/PlayerContinue");
    m_SkillFullChargeOrg = loadPlayTemplate("Play/Player/Etc/SkillFullCharge");
    m_SkillGaugeOrg = loadPlayTemplate("Play/Player/Etc/UI_SkillGauge");
    m_MagicCarpetOrg = loadPlayTemplate("Play/Player/Etc/MagicCarpet");

    // Set before the passive skills are prepared and the routines are started, since battle code
    // finds the manager through Instance() and would otherwise get the previous one or none.
    s_Instance = Ref<mbPlayerMan>(this);
    PreparePassiveSkill();
    startRoutine(StartAction());
    startRoutine(LinesAction());

    // Chosen by the number of units that really made it into the roster: four ids of which one has
    // no parameter asset give the rate for three. An empty roster keeps 1.
    m_SmallGroupsRate = 1;
    if (WIZARD) {
        switch (m_PlayerInfo.size()) {
            case 1:
                m_SmallGroupsRate = WIZARD->WIN_A_LOT_IN_SMALL_GROUPS_NUM1;
                break;
            case 2:
                m_SmallGroupsRate = WIZARD->WIN_A_LOT_IN_SMALL_GROUPS_NUM2;
                break;
            case 3:
                m_SmallGroupsRate = WIZARD->WIN_A_LOT_IN_SMALL_GROUPS_NUM3;
                break;
            case 4:
                m_SmallGroupsRate = WIZARD->WIN_A_LOT_IN_SMALL_GROUPS_NUM4;
                break;
            default:
                break;
        }
    }
}

void mbPlayerMan::takeBattleTemplate() {
    auto holder = loadPlayTemplate("Play/Player/Etc/PlayerMan");
    Ref<mbPlayerMan> source = holder ? holder->getComponent<mbPlayerMan>() : Ref<mbPlayerMan>();
    if (source) {
        // The tables and the motion and busy times are shared pointers, so after this both
        // managers use the same objects and a write through one is seen by the other. The rects
        // and icon numbers are plain copies.
        STAGE_GIMMICK_MAX_ICON_NUM = source->STAGE_GIMMICK_MAX_ICON_NUM;
        CONSUME_MAX_ICON_NUM = source->CONSUME_MAX_ICON_NUM;
        KNIGHT = source->KNIGHT;
        HUNTER = source->HUNTER;
        WIZARD = source->WIZARD;
        HEALER = source->HEALER;
        SAMURAI = source->SAMURAI;
        NIGHTWALKER = source->NIGHTWALKER;
        BARD = source->BARD;
        NINJA = source->NINJA;
        GIMMICK = source->GIMMICK;
        ETC = source->ETC;
        m_SkillMotionWaits = source->m_SkillMotionWaits;
        m_SkillBusyTimes = source->m_SkillBusyTimes;
        m_BombMotionWaits = source->m_BombMotionWaits;
        m_PauseRect = source->m_PauseRect;
        m_PlayRect = source->m_PlayRect;
        m_PlayRect2 = source->m_PlayRect2;
        m_BombRect = source->m_BombRect;
        m_BombRectRev = source->m_BombRectRev;
        m_PlayerChangeRect = source->m_PlayerChangeRect;
        m_PlayerChangeRectRev = source->m_PlayerChangeRectRev;
        // This shares the template's records for a moment. buildRoster replaces the whole list
        // before _Start writes life or gauges, so those writes do not reach the template.
        m_PlayerInfo = source->m_PlayerInfo;
        // These ids are the party used when the session has none in normal mode, or when no test
        // unit is set in developer mode.
        m_LoadPlayerInfo = source->m_LoadPlayerInfo;
    }
    // A component made without authored tables still has every table, with its built-in defaults.
    if (!KNIGHT) KNIGHT = std::make_shared<cKnightEigenvalue>();
    if (!HUNTER) HUNTER = std::make_shared<cHunterEigenvalue>();
    if (!WIZARD) WIZARD = std::make_shared<cWizardEigenvalue>();
    if (!HEALER) HEALER = std::make_shared<cHealerEigenvalue>();
    if (!SAMURAI) SAMURAI = std::make_shared<cSamuraiEigenvalue>();
    if (!NIGHTWALKER) NIGHTWALKER = std::make_shared<cNightwalkerEigenvalue>();
    if (!BARD) BARD = std::make_shared<cBardEigenvalue>();
    if (!NINJA) NINJA = std::make_shared<cNinjaEigenvalue>();
    if (!GIMMICK) GIMMICK = std::make_shared<cGimmickEigenvalue>();
    if (!ETC) ETC = std::make_shared<cEtcEigenvalue>();
}

std::vector<int>& mbPlayerMan::getLoadPlayerInfo() {
    const eLoadMode mode = loadMode();
    if (mode == eLoadMode::Normal) {
        std::optional<std::vector<int>> ids;
        if (Sys::cGlobalValue::exists()) ids = Sys::cGlobalValue::instance().GetCurrentPartyUnitId();
        // No session, no party and an empty party are treated alike: the ids already in
        // m_LoadPlayerInfo stay.
        if (ids && !ids->empty()) m_LoadPlayerInfo = *ids;
        return m_LoadPlayerInfo;
    }
    const std::vector<int> debugList = debugPlayerList();
    if (mode == eLoadMode::TestParty) {
        std::vector<int> kept;
        for (int id : debugList)
            if (hasShortName(id)) kept.push_back(id);
        // There are four test settings, so at most PARTY_MAX_NUM ids are kept and the copy below
        // fits. Two kept ids shrink the list from four zeros to two entries before the copy. With
        // none kept the list ends up empty, and the template's ids do not survive as they do in
        // the other modes.
        m_LoadPlayerInfo = std::vector<int>(PARTY_MAX_NUM, 0);
        if (kept.size() <= 3) m_LoadPlayerInfo.resize(kept.size());
        std::copy(kept.begin(), kept.end(), m_LoadPlayerInfo.begin());
    } else if (!debugList.empty()) {
        // Developer units are not checked for a short name, so units without localisation can be
        // tried here.
        m_LoadPlayerInfo = debugList;
    }
    return m_LoadPlayerInfo;
}

// A unit without a parameter asset is logged and left out, so that every slot holds a record.
void mbPlayerMan::buildRoster() {
    const eLoadMode mode = loadMode();
    // Both lists grow in step, so that index i means the same unit in m_PlayerInfo and
    // m_LoadPlayerInfo; setPartyParamByServer depends on it. Ids 5, 9, 12 with no asset for 9
    // leave 5 and 12 in both lists.
    std::vector<std::shared_ptr<cPlayerInformation>> roster;
    std::vector<int> ids;
    for (int id : m_LoadPlayerInfo) {
        auto record = loadAuthoredRecord(id, mode);
        if (!record) {
            Sys::cDebug::LogErrorFormat("Party: unit {0} has no parameter asset and is left out of the party",
                                        id);
            continue;
        }
        roster.push_back(std::move(record));
        ids.push_back(id);
    }
    // The cut to party size comes after the filtering, so a unit that was left out takes up no
    // place: five ids with one missing asset still give a party of four.
    if (roster.size() > PARTY_MAX_NUM) {
        roster.resize(PARTY_MAX_NUM);
        ids.resize(PARTY_MAX_NUM);
    }
    m_PlayerInfo = std::move(roster);
    m_LoadPlayerInfo = std::move(ids);
}

// In normal mode the owned values are in the records when this returns. In test mode it merely
// sends the request, and StartAction applies the answer later. Developer mode leaves the authored
// records as they are.
void mbPlayerMan::applyServerValues() {
    const eLoadMode mode = loadMode();
    if (mode == eLoadMode::TestParty) {
        std::vector<Network::cUnitData> party(PARTY_MAX_NUM);
        for (int k = 0; k < PARTY_MAX_NUM; ++k) {
            auto& unit = party[static_cast<size_t>(k)];
            // The request has four entries whatever the roster size, and places without a unit
            // carry the id -1.
            unit.unit_id = k < static_cast<int>(m_PlayerInfo.size())
                               ? m_PlayerInfo[static_cast<size_t>(k)]->entryID
                               : -1;
            const TestSlot slot = testSlot(k);
            unit.level = slot.level;
            unit.skill_level = slot.skillLevel;
            unit.overlimit_count = slot.limitBreak;
            unit.spec = static_cast<GM::eSpecialSpec>(slot.spec);
        }
        // Kept for the reply: onSuccessGetUnitInfo builds the session's parties from these ids,
        // and setPartyParamByServer takes the chosen special spec from here.
        m_PartyList = party;
        // Both flags are cleared before the request goes out. Cleared afterwards, they could wipe
        // out an answer that had already arrived and leave StartAction waiting.
        m_SuccessGetUnitInfo = false;
        m_FailedGetUnitInfo = false;
        Network::cNetworkListenerManager::getRuduPartyInfo(this, party);
    } else if (mode == eLoadMode::Normal) {
        auto* main = mbTestMain::Instance();
        if (main && main->m_StartFromGame) setPartyParamByServer();
    }
}

// Overwrites the roster's records in place. Without a session, a unit list or a party list nothing
// changes, and a unit the session's list does not know keeps its authored values.
void mbPlayerMan::setPartyParamByServer() {
    if (!Sys::cGlobalValue::exists()) return;
    auto& session = Sys::cGlobalValue::instance();
    if (!session.unitList || !session.partyList) return;
    std::shared_ptr<GM::cSettingPlayData> support;
    if (session.isUseSupportItem02()) support = session.settingPlayData();
    for (size_t i = 0; i < m_PlayerInfo.size() && i < m_LoadPlayerInfo.size(); ++i) {
        const Network::cUnitData* unit = session.unitList->getUnitInfo(m_LoadPlayerInfo[i]);
        if (!unit) continue;
        cPlayerInformation& record = *m_PlayerInfo[i];
        unit->convert2PlayerInformation(record);
        // Works on the attack as it stands after the conversion. In the opposite order the
        // conversion could overwrite the raised value.
        if (support) record.attack = support->GetUnitAttack(record.attack);
        record.m_OverlimitCount = static_cast<int>(unit->overlimit_count);
        // A test slot's spec wins over the converted one, while None means that no choice was
        // made. The indices match because m_PartyList was filled from this same roster.
        if (m_PartyList && i < m_PartyList->size() && (*m_PartyList)[i].spec != GM::eSpecialSpec::None)
            record.specialSpec = (*m_PartyList)[i].spec;
    }
}

void mbPlayerMan::onSuccessGetUnitInfo(Network::cReply<Network::cUserUnitList> unitList) {
    if (!Sys::cGlobalValue::exists()) return;
    auto& session = Sys::cGlobalValue::instance();
    session.unitList = std::make_shared<Network::cUserUnitList>(*unitList);
    auto parties = std::make_shared<Network::cPartyList>();
    // All five party numbers get the same units, so whichever party is looked up holds the test
    // party.
    for (int number = 0; number < 5; ++number) {
        Network::cPartyInfo party;
        party.user_id = 0;
        party.party_no = number;
        for (size_t k = 0; m_PartyList && k < m_PartyList->size(); ++k)
            party.SetUnitId(static_cast<int>(k), (*m_PartyList)[k].unit_id);
        parties->party_list.push_back(party);
    }
    session.partyList = parties;
    session.setPartyId(0);
    // Raised last, because StartAction waits for it and then reads the unit and party lists stored
    // above.
    m_SuccessGetUnitInfo = true;
}

// The battle goes on with the authored records rather than wait for a reply that will not come.
void mbPlayerMan::onFailedGetUnitInfo(int errorCode) {
    Sys::cDebug::LogErrorFormat("Party: the test party's units did not arrive: {0}",
                                Network::cErrorCode::GetErrorInfo(errorCode));
    // Ends the wait in StartAction without the server step, since that step runs on success alone.
    m_FailedGetUnitInfo = true;
}

Routine mbPlayerMan::StartAction() {
    // The first placement below needs the bullet manager, which holds the unit object.
    co_await until([] { return mbBulletMan::Instance() != nullptr; });
    // One entry per element. They are zeroed before the first placement, which works out the
    // party-skill totals anew.
    dmgPlusElem.assign(7, 0);
    dmgMinusElem.assign(7, 0);
    loadPassiveEffectTemplates();

    if (loadMode() == eLoadMode::TestParty) {
        // Either answer ends the wait. The first placement must come after it, or the unit would
        // enter the field with values from before the server's.
        co_await until([this] { return m_SuccessGetUnitInfo || m_FailedGetUnitInfo; });
        if (m_SuccessGetUnitInfo) setPartyParamByServer();
        ChangePlayerSub(true);
        // _Start has already prepared the passive skills, but from the authored records. The
        // server values may have changed them since, so it is done again here; in the other modes
        // the records were final by then.
        PreparePassiveSkill();
    } else {
        ChangePlayerSub(true);
    }

    // Comes after both branches because setPartyParamByServer can still change a record's special
    // spec.
    buildSpecialSpecFlags();
    startRoutine(ScrollOutCheckAction());
    if (Sys::cGameSetting::isEffectOff()) startRoutine(EffectOffAction());

    if (!Sys::cGlobalValue::exists()) co_return;
    auto& session = Sys::cGlobalValue::instance();
    m_DropItemCount = 0;
    // Holding the pointer in the routine keeps the stage data alive across the waits below, even
    // if the session lets go of its own reference meanwhile.
    std::shared_ptr<Network::cStartStageResponse> stage = session.stageData;
    if (session.consumeItemList) m_Consumes = *session.consumeItemList;
    const bool dropsOn = stage && !stage->drop_list.empty();
    // The manager keeps its own copy. m_DropList is filled here under the same condition that
    // guards makeDropTallies, which reads it without a check.
    if (dropsOn) m_DropList = stage->drop_list;

    // makeDropTallies reads the enemy counts from the entry manager, so it has to exist first.
    co_await until([] { return mbEntryMan::Instance() != nullptr; });
    co_await until([] { return mbTestMain::Instance() && mbTestMain::Instance()->IsPlay(); });

    if (dropsOn) makeDropTallies();
    if (stage) makeChestTallies(stage->treasure_list);
}

void mbPlayerMan::loadPassiveEffectTemplates() {
    // The whole roster is searched, not just the unit on the field, and each template is loaded at
    // most once however many units need it. Templates that no unit needs stay empty.
    bool security = false, barrageGuard = false, choiceArea = false, coinBarrier = false,
         damageBarrier = false, multipleDestruction = false;
    using P = GM::ePassiveSkill;
    for (const auto& record : m_PlayerInfo) {
        for (const auto& entry : record->passiveSkills) {
            security |= entry.passiveSkill == P::Security;
            barrageGuard |= entry.passiveSkill == P::BarrageGuard;
            choiceArea |= entry.passiveSkill == P::KasliChoice || entry.passiveSkill == P::HighRiskHighReturn;
            coinBarrier |= entry.passiveSkill == P::CoinBarrier;
            damageBarrier |= entry.passiveSkill == P::DamageBarrier;
            multipleDestruction |= entry.passiveSkill == P::MultipleDestruction;
        }
        // The bullet-erasing custom skill uses the same template as the Security passive, so
        // either one is reason enough to load it.
        for (const auto& custom : record->customSkills)
            security |= custom.skillType == GM::eCustomSkillType::EraseBullet;
    }
    if (barrageGuard) m_BarrageGuardOrg = loadPlayTemplate("Play/Player/PassiveSkill/BarrageGuard");
    if (coinBarrier) m_CoinBarrierOrg = loadPlayTemplate("Play/Player/PassiveSkill/CoinBarrier");
    if (damageBarrier) m_DamageBarrierOrg = loadPlayTemplate("Play/Player/PassiveSkill/DamageBarrier");
    if (multipleDestruction)
        m_MultipleDestructionOrg = loadPlayTemplate("Play/Player/PassiveSkill/MultipleDestruction");
    if (security) m_SecurityOrg = loadPlayTemplate("Play/Player/PassiveSkill/Security");
    if (choiceArea) m_KasliChoiceOrg = loadPlayTemplate("Play/Player/PassiveSkill/KasliChoice");
}

// Every entry whose item id is an item counts its limit for each small-enemy source it names.
void mbPlayerMan::makeDropTallies() {
    // The per-enemy tallies are indexed by enemy id, so n is also the bound for the source ids
    // checked below.
    const int n = static_cast<int>(enumInfoOf<GM::eEnemyId>().count());
    m_DropSum = std::vector<int>(static_cast<size_t>(n), 0);
    m_DeadDropItemCount = std::vector<int>(static_cast<size_t>(n), 0);
    m_DropCount1 = std::vector<int>(m_DropList->size(), 0);
    m_GotItem1.emplace();
    // One item per drop entry, including entries with a negative id, so that m_DropList,
    // m_DropCount1 and m_GotItem1 can share an index.
    for (const auto& entry : *m_DropList) {
        Network::cItemInfo item;
        item.item_category = entry.item_category;
        item.item_id = entry.item_id;
        item.rarity = entry.rarity;
        item.item_count = 0;
        m_GotItem1->push_back(item);
    }
    for (const auto& entry : *m_DropList) {
        if (entry.item_id < 0) continue;
        for (size_t k = 0; k < entry.drop_source_id.size(); ++k) {
            // The boss flags may be fewer than the sources or hold no value; in both cases the
            // source counts as a small enemy.
            const bool boss =
                k < entry.is_drop_source_boss.size() && entry.is_drop_source_boss[k].value_or(false);
            const int64_t source = entry.drop_source_id[k];
            // An entry with limit 3 and the sources 4, 9 and a boss adds 3 to both 4 and 9 and
            // nothing for the boss. The sums are thus per enemy and can together exceed the
            // entry's limit.
            if (boss || source < 0 || source >= n) continue;
            (*m_DropSum)[static_cast<size_t>(source)] += entry.drop_limit;
        }
    }
    auto* spawn = mbEntryMan::Instance();
    const std::vector<int>* counts = spawn ? &spawn->EnemyCounts() : nullptr;
    for (int e = 0; e < n; ++e) {
        if ((*m_DropSum)[static_cast<size_t>(e)] < 1) continue;
        const int enemies =
            counts && e < static_cast<int>(counts->size()) ? (*counts)[static_cast<size_t>(e)] : 0;
        // With a frequency of 0.25 and 20 enemies m is 5, and the enemy's count starts at a random
        // value from range(0, 5). With 4 enemies m is 1 and the count stays 0, as it does when the
        // number of enemies is unknown.
        const int m = toInt(ETC->DROP_ITEM_LOTTERY_FREQUENCY * static_cast<float>(enemies));
        if (m >= 2) (*m_DeadDropItemCount)[static_cast<size_t>(e)] = Random::shared().range(0, m);
    }
}

// The distinct chest items, coins and treasures left out, in list order.
void mbPlayerMan::makeChestTallies(const Network::cTreasureList& treasures) {
    const size_t total = treasures.large_box.size() + treasures.small_box.size() + treasures.chest.size();
    if (total == 0) return;
    // Sized for the case that every treasure is different. Distinct items fill the front and the
    // rest stays empty: A in a large box, A and B in small boxes and B in a chest give A, B and
    // two empty entries. With no treasures at all both lists stay unset.
    m_DropCount2 = std::vector<int>(total, 0);
    m_GotItem2 = std::vector<std::optional<Network::cItemInfo>>(total);
    size_t next = 0;
    auto take = [&](const std::vector<Network::cTreasureInfo>& list) {
        for (const auto& treasure : list) {
            const int category = static_cast<int>(treasure.item_category);
            if (category < 1 || category > 12 || treasure.item_category == GM::eItemCategory::Coin ||
                treasure.item_category == GM::eItemCategory::Treasure)
                continue;
            bool known = false;
            // Entries below next are the filled ones, so reading them without a check is valid. As
            // next is shared by the three calls, repeats are also found across the lists. Rarity
            // is not compared, so the first one met keeps its rarity.
            for (size_t i = 0; i < next; ++i)
                known |= (*m_GotItem2)[i]->item_category == treasure.item_category &&
                         (*m_GotItem2)[i]->item_id == treasure.item_id;
            if (known) continue;
            Network::cItemInfo item;
            item.item_category = treasure.item_category;
            item.item_id = treasure.item_id;
            item.rarity = treasure.rarity;
            (*m_GotItem2)[next++] = item;
        }
    };
    take(treasures.large_box);
    take(treasures.small_box);
    take(treasures.chest);
}

void mbPlayerMan::ApplyInfo(int nextIdx) {
    // The live life goes back into the leaving unit's record before the index moves, or it would
    // be stored for the wrong slot. Changing from slot 0 with 350 life to slot 2 stores 350 in
    // record 0 and sets the last index to 0. The new index is not checked here.
    if (m_PlayIndex >= 0 && m_PlayIndex < static_cast<int>(m_PlayerInfo.size()))
        m_PlayerInfo[static_cast<size_t>(m_PlayIndex)]->hP = m_HP;
    m_LastPlayIndex = m_PlayIndex;
    m_PlayIndex = nextIdx;
    ChangePlayer();
}

void mbPlayerMan::SetPlayerPos() {
    auto* bullets = mbBulletMan::Instance();
    if (!bullets) return;
    auto camera = cCalc::GetMainCamera(false);
    Ref<GameObject> unit = bullets->m_PlayerObj;
    if (!unit) return;
    // The position comes from the centre of the unit's shot collider, projected to the floor
    // through the main camera. Without a bullet manager or a unit the last position stays.
    const Vector3 point = shotColliderCentre(unit);
    bullets->m_PlayerPos = cCalc::GetFloorPos(camera, point);
}

void mbPlayerMan::onDestroy() {
    Sys::cDebug::Log("Party: the party manager ends");
    mbPlayerInput::EndStage();
    // Cleared when this manager is the registered one or none is left. If another manager has
    // registered itself meanwhile, its reference has to survive this one's end.
    if (s_Instance.get() == this || !s_Instance) s_Instance = {};
    // The stage end tells the server which units took part.
    for (const auto& info : m_PlayerInfo) {
        if (!info) continue;
        // The values come from the slot's record, not from the working copy m_Param, and life is
        // the record's value and not what was left at the end. The object lasts for one pass of
        // the loop, so the pointer given to RegistUnit is valid just during that call.
        Network::cStagePlayUnit unit;
        unit.id = info->entryID;
        unit.unitClass = info->playerClass;
        unit.family = info->family;
        unit.element = info->element;
        unit.level = info->level;
        unit.attack = info->attack;
        unit.life = info->life;
        unit.shot = info->shotKind;
        unit.actionSkill = info->actionSkill;
        unit.actionParam = info->actionParam;
        unit.coolSpeedOfSkill = info->coolSpeed1;
        unit.waitShotTimeOfSkill1 = info->WaitShotTimeOfSkill1;
        unit.coolDownTimeOfSkill1 = info->CoolDownTimeOfSkill1;
        unit.bomb = info->bomb;
        unit.bombParam = info->bombParam;
        unit.coolSpeedOfBomb = info->coolSpeedOfBomb;
        View::cStagePlayInfo::RegistUnit(&unit);
    }
}

}  // namespace Braxo::Play

namespace Braxo::Play {

void mbPlayerMan::describe(Type<mbPlayerMan>& type) {
    using T = mbPlayerMan;
    // The string is the field's key in the reflection data and is independent of the member's
    // name. Renaming a member leaves the key as it is, while changing the key cuts the field off
    // from data stored under the old one.
    type.field("STAGE_GIMMICK_MAX_ICON_NUM", &T::STAGE_GIMMICK_MAX_ICON_NUM);
    type.field("CONSUME_MAX_ICON_NUM", &T::CONSUME_MAX_ICON_NUM);
    type.field("KNIGHT", &T::KNIGHT);
    type.field("HUNTER", &T::HUNTER);
    type.field("WIZARD", &T::WIZARD);
    type.field("HEALER", &T::HEALER);
    type.field("SAMURAI", &T::SAMURAI);
    type.field("NIGHTWALKER", &T::NIGHTWALKER);
    type.field("BARD", &T::BARD);
    type.field("NINJA", &T::NINJA);
    type.field("GIMMICK", &T::GIMMICK);
    type.field("ETC", &T::ETC);
    type.field("CONTINUE_INVINCIBLE_TIME", &T::CONTINUE_INVINCIBLE_TIME);
    type.field("m_PauseRect", &T::m_PauseRect);
    type.field("m_PlayRect", &T::m_PlayRect);
    type.field("m_PlayRect2", &T::m_PlayRect2);
    type.field("m_BombRect", &T::m_BombRect);
    type.field("m_BombRectRev", &T::m_BombRectRev);
    type.field("m_PlayerChangeRect", &T::m_PlayerChangeRect);
    type.field("m_PlayerChangeRectRev", &T::m_PlayerChangeRectRev);
    type.field("LIFE_ORB_LOTTERY_COUNT", &T::LIFE_ORB_LOTTERY_COUNT);
    type.field("LIFE_ORB_LOTTERY_RATE", &T::LIFE_ORB_LOTTERY_RATE);
    type.field("LIFE_ORB_HEAL", &T::LIFE_ORB_HEAL);
    type.field("POWER_ORB_LOTTERY_COUNT", &T::POWER_ORB_LOTTERY_COUNT);
    type.field("POWER_ORB_LOTTERY_RATE", &T::POWER_ORB_LOTTERY_RATE);
    type.field("POWER_ORB_TIME", &T::POWER_ORB_TIME);
    type.field("POWER_ORB_RATE", &T::POWER_ORB_RATE);
    type.field("m_LoadPlayerInfo", &T::m_LoadPlayerInfo);
    type.field("m_ScrollOutDamage", &T::m_ScrollOutDamage);
}

}  // namespace Braxo::Play
