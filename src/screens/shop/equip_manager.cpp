/*
 * Keeps one shared model of the player's items and accessories, fed by server requests and by the
 * accessory master data. Each request routine waits for its own busy flag, raises it, sends the
 * request with the model as listener and waits until a reply, failure or drop lowers it. The
 * accessory list is then grouped by category and the master rows are mapped by id, which the
 * look-ups read. The text functions combine both sources to describe an accessory's effect and who
 * may equip it.
 */
#include "screens/shop/equip_manager.h"

#include <vector>

#include "content/localize.h"
#include "content/master/master_data.h"
#include "content/resources.h"
#include "core/game_manager.h"
#include "engine/base/format.h"
#include "engine/ui/text.h"
#include "server/global_value.h"
#include "server/network_listener_manager.h"

namespace Braxo::Network {

using GM::cLocalize;
using GM::eAccessoryCategory;
using GM::eAccessoryEffect;
using GM::eItemCategory;

namespace {

constexpr std::string_view kAccessoryBundle = "maccessorydata";
constexpr std::string_view kAccessoryAsset = "Assets/ABResources/GameMaster/AccessoryData.asset";

// The highest value of each enumeration that a restriction set may name.
constexpr int kRarityHighest = static_cast<int>(GM::eRarity::_9);
// These limits bound the loops over the restriction bits, so an enumeration value added above its
// limit stays out of the texts until the constant is raised.
constexpr int kClassHighest = static_cast<int>(GM::eUnitClass::Engineer);
constexpr int kElementHighest = static_cast<int>(GM::eElement::Nothing);
constexpr int kFamilyHighest = static_cast<int>(GM::eFamily::God);
constexpr int kGenderHighest = static_cast<int>(GM::eUnitGender::Unknown);

// The range test comes before the shift, because shifting by a negative count or by 64 and more is
// undefined; bit 63, the sign, is left out too.
bool bit(int64_t flag, int n) {
    return n >= 0 && n < 63 && ((flag >> n) & 1) != 0;
}

// A float as plain decimal text in its shortest form ("5", "0.5", "1.5").
std::string plain(double value) {
    // Narrowing back to float keeps the text short: 0.1f widened to double is 0.10000000149...,
    // which would otherwise show its extra digits.
    return toString(static_cast<float>(value));
}

}  // namespace

cEquipManager& cEquipManager::instance() {
    // Replies still addressed to the model may come at any time: it is never destroyed.
    static cEquipManager* s_Instance = new cEquipManager();
    return *s_Instance;
}

// True while any of the four kinds of request is open; CleanUpData waits on this before it drops
// data.
bool cEquipManager::IsBusy() {
    const auto& m = instance();
    return m.m_DropIsBusy || m.m_ListIsBusy || m.m_ComposeIsBusy || m.m_ItemIsBusy;
}

std::shared_ptr<cItemInfoList> cEquipManager::ItemList() {
    return instance().m_ItemList;
}
void cEquipManager::ItemList(std::shared_ptr<cItemInfoList> list) {
    instance().m_ItemList = std::move(list);
}
cEquipManager::AccessoryList cEquipManager::Accessorys() {
    return instance().m_Accessorys;
}
std::shared_ptr<cItemDropStageList> cEquipManager::AccessoryDropStageList() {
    return instance().m_AccessoryDropStageList;
}
std::shared_ptr<cShopInfo> cEquipManager::Result() {
    return instance().m_Result;
}
void cEquipManager::ClearResult() {
    instance().m_Result.reset();
}

// ---- requests

Routine cEquipManager::DounloadItemList() {
    auto& m = instance();
    while (m.m_ItemIsBusy) co_await nextFrame();
    // Raised before the request goes out. The other way round, a reply arriving during the call
    // would have its cleared flag set again, and the wait below would not end.
    m.m_ItemIsBusy = true;
    cNetworkListenerManager::GetUserItemList(&m);
    while (m.m_ItemIsBusy) co_await nextFrame();
}

// Downloads the list and regroups it. Overlapping calls queue on the flag, and each sends its own
// request.
Routine cEquipManager::DownloadAccessoryInfoList() {
    auto& m = instance();
    while (m.m_ListIsBusy) co_await nextFrame();
    m.m_ListIsBusy = true;
    cNetworkListenerManager::GetUnitComposeAccessoryList(&m);
    while (m.m_ListIsBusy) co_await nextFrame();
    // Runs after failures as well: m_Accessorys is null then, so the old groups are dropped with
    // it.
    m.SetUpListDictionary();
}

Routine cEquipManager::DownloadAccessoryDropStage(eItemCategory cat, int64_t id) {
    auto& m = instance();
    while (m.m_DropIsBusy) co_await nextFrame();
    // Tested after the wait, since the request just waited for may have brought the stages of this
    // very item. The category plays no part in the test.
    if (CheckDropStage(eItemCategory::None, id)) co_return;
    m.m_DropIsBusy = true;
    // Remembered here because the reply handler is given just the stage list, not the item it
    // belongs to.
    m.m_CurrentDropStageItemID = id;
    cNetworkListenerManager::onGetItemDropStageList(&m, cat, id);
    while (m.m_DropIsBusy) co_await nextFrame();
}

Routine cEquipManager::Compose(int64_t id) {
    auto& m = instance();
    while (m.m_ComposeIsBusy) co_await nextFrame();
    m.m_ComposeIsBusy = true;
    // A failed and a dropped compose both leave m_Result null; this flag tells them apart, so it
    // must start cleared.
    m.m_ComposeDropped = false;
    m.m_ItemId = id;
    // Clears the previous compose's result, so that Result() cannot return it while this one is
    // running.
    m.m_Result.reset();
    cNetworkListenerManager::ComposeUnitAccessory(&m, id);
    while (m.m_ComposeIsBusy) co_await nextFrame();
}

// The bundle is preloaded first, and the map is built once the resource loader is idle.
Routine cEquipManager::DownloadAccessoryABDataList() {
    GM::preloadMaster(kAccessoryBundle);
    while (Sys::cResources::IsLoading()) co_await nextFrame();
    instance().SetUpDataDictionary();
}

// The routine runs on the game manager, so the caller need not stay alive for it; with no manager
// nothing is cleaned up.
void cEquipManager::CleanUp() {
    if (auto* manager = Sys::mbGameManager::instance()) manager->startRoutine(CleanUpData());
}

// Waits for open requests, so that no reply refills what is dropped here. The item list, the
// accessory list and the compose result stay. m_CurrentDropStageItemID stays too, but
// CheckDropStage also needs the list, so the next call asks the server again.
Routine cEquipManager::CleanUpData() {
    while (IsBusy()) co_await nextFrame();
    auto& m = instance();
    m.m_AccDict.reset();
    m.m_AccDataDict.reset();
    m.m_AccessoryDropStageList.reset();
}

// ---- replies

void cEquipManager::onSuccessGetUserItemList(cReply<cItemInfoList> itemList) {
    m_ItemIsBusy = false;
    m_ItemList = std::move(itemList);
}
// Keeps the previous item list, unlike the accessory and drop stage failures, which clear theirs.
void cEquipManager::onFailedGetUserItemList(int) {
    m_ItemIsBusy = false;
}

// Lowers the flag of the dropped request, without which its routine and the later ones queued
// behind it would wait forever. The data is treated as after a failure.
void cEquipManager::onRequestDropped(eListenerType type) {
    switch (type) {
        case eListenerType::GetUserItemList:
            m_ItemIsBusy = false;
            break;
        case eListenerType::GetUnitComposeAccessoryList:
            m_Accessorys.reset();
            m_ListIsBusy = false;
            break;
        case eListenerType::ComposeUnitAccessory:
            m_Result.reset();
            m_ComposeIsBusy = false;
            m_ComposeDropped = true;
            break;
        case eListenerType::GetItemDropStageList:
            m_DropIsBusy = false;
            m_AccessoryDropStageList.reset();
            m_CurrentDropStageItemID = 0;
            break;
        default:
            break;
    }
}

void cEquipManager::onSuccessGetUnitComposeAccessoryList(cReply<cAbleEquipAccessoryList> list) {
    // A reply without a list reads as an empty one.
    m_Accessorys = list ? std::move(list) : std::make_shared<cAbleEquipAccessoryList>();
    m_ListIsBusy = false;
}
void cEquipManager::onFailedGetUnitComposeAccessoryList(int) {
    m_Accessorys.reset();
    m_ListIsBusy = false;
}

// The reply carries no data, so the result is built from the id stored by Compose: one accessory
// of that id.
void cEquipManager::onSuccessComposeUnitAccessory() {
    auto result = std::make_shared<cShopInfo>();
    result->item_category = eItemCategory::Accessory;
    result->item_id = m_ItemId;
    result->item_count = 1;
    m_Result = std::move(result);
    m_ComposeIsBusy = false;
}
void cEquipManager::onFailedComposeUnitAccessory(int) {
    m_Result.reset();
    m_ComposeIsBusy = false;
}

void cEquipManager::onSuccessGetItemDropStageList(cReply<cItemDropStageList> stageList) {
    m_AccessoryDropStageList = std::move(stageList);
    // A reply without a list must not leave the id marked as loaded.
    if (!m_AccessoryDropStageList) m_CurrentDropStageItemID = 0;
    m_DropIsBusy = false;
}
void cEquipManager::onFailedGetItemDropStageList(int) {
    m_DropIsBusy = false;
    m_AccessoryDropStageList.reset();
    m_CurrentDropStageItemID = 0;
}

// ---- look-ups

void cEquipManager::SetUpListDictionary() {
    m_AccDict.reset();
    if (!m_Accessorys) return;
    auto groups = std::make_unique<std::map<eAccessoryCategory, AccessoryList>>();
    for (const auto& acc : m_Accessorys->accessory_list) {
        // Only the low 32 bits of the category make the key: 0x100000002 falls into group 2.
        auto key = static_cast<eAccessoryCategory>(static_cast<int32_t>(acc.category & 0xffffffff));
        auto& group = (*groups)[key];
        if (!group) group = std::make_shared<cAbleEquipAccessoryList>();
        // Stores a copy, so a change to an entry of m_Accessorys does not reach the groups until
        // they are built again.
        group->accessory_list.push_back(acc);
    }
    m_AccDict = std::move(groups);
}

void cEquipManager::SetUpDataDictionary() {
    // Dropped before loading, so a failed load leaves no map and GetAccessoryData returns null.
    m_AccDataDict.reset();
    auto data = GM::loadMaster<GM::soAccessoryData>(kAccessoryAsset);
    if (!data) return;
    auto map = std::make_unique<std::map<GM::eAccessoryId, GM::cAccessoryBaseData>>();
    // emplace keeps the first row when an id occurs twice.
    for (const auto& row : data->data) map->emplace(row.accessoryId, row);
    m_AccDataDict = std::move(map);
}

// Null means either that no groups are built or that the category has no accessories.
cEquipManager::AccessoryList cEquipManager::GetAccessoryList(eAccessoryCategory cat) {
    auto& m = instance();
    if (!m.m_AccDict) return nullptr;
    auto found = m.m_AccDict->find(cat);
    return found == m.m_AccDict->end() ? nullptr : found->second;
}

// The pointer leads into the map and dangles once CleanUpData or a new SetUpDataDictionary drops
// it, so it should not be kept across frames.
const GM::cAccessoryBaseData* cEquipManager::GetAccessoryData(int64_t id) {
    auto& m = instance();
    if (!m.m_AccDataDict) return nullptr;
    auto found = m.m_AccDataDict->find(static_cast<GM::eAccessoryId>(id));
    return found == m.m_AccDataDict->end() ? nullptr : &found->second;
}

// Matches by id alone and takes the first hit. The pointer lives as long as the current accessory
// list, which the next list reply replaces.
const cAbleEquipAccessory* cEquipManager::GetAccessory(int64_t id) {
    auto& m = instance();
    if (!m.m_Accessorys) return nullptr;
    for (const auto& acc : m.m_Accessorys->accessory_list)
        if (acc.item_id == id) return &acc;
    return nullptr;
}

// Each material must be held in full: 3 held of 5 needed fails. An accessory without materials
// passes.
bool cEquipManager::CheckCompose(const cAbleEquipAccessory& acc) {
    for (const auto& material : acc.create_materials)
        if (material.has_count < material.item_count) return false;
    return true;
}

// Needs both category and id to match; the loop runs on, so the last match wins.
const cAbleEquipAccessory* cEquipManager::ItemToAcc(const cItemInfo& itm) {
    auto& m = instance();
    if (!m.m_Accessorys) return nullptr;
    const cAbleEquipAccessory* found = nullptr;
    for (const auto& acc : m.m_Accessorys->accessory_list)
        if (acc.item_category == static_cast<int64_t>(itm.item_category) && acc.item_id == itm.item_id)
            found = &acc;
    return found;
}

// An item that is not in the downloaded accessory list counts as not composable.
bool cEquipManager::CheckCompose(const cItemInfo& itm) {
    const cAbleEquipAccessory* acc = ItemToAcc(itm);
    return acc && CheckCompose(*acc);
}

bool cEquipManager::CheckDropStage(eItemCategory, int64_t id) {
    auto& m = instance();
    return id == m.m_CurrentDropStageItemID && m.m_AccessoryDropStageList != nullptr;
}

// ---- texts

std::string cEquipManager::GetEquipNameText(const GM::cAccessoryBaseData* dat) {
    if (!dat || dat->accessoryId == GM::eAccessoryId::None) return {};
    return cLocalize::GetAccessoryName(static_cast<int>(dat->accessoryId));
}

// Gives the description and, for an accessory with an effect, a second line with the effect's
// name, ": ", its value and the unit from CheckEffect. Null data gives an empty text.
std::string cEquipManager::GetEquipInfoText(const GM::cAccessoryBaseData* dat) {
    if (!dat) return {};
    std::string text = cLocalize::GetAccessoryDescription(static_cast<int>(dat->accessoryId));
    if (dat->effect == eAccessoryEffect::None) return text;
    return text + "\n" + cLocalize::Get(format("AccessoryEffect_{0:D4}", static_cast<int>(dat->effect))) +
           ": " + plain(dat->effectValue) + CheckEffect(dat->effect);
}

// Picks the unit after the value: none for the flat additions, the time unit for durations.
std::string cEquipManager::CheckEffect(eAccessoryEffect effect) {
    switch (effect) {
        case eAccessoryEffect::AttackAdd:
        case eAccessoryEffect::ScorePointAdd:
        case eAccessoryEffect::LifeValueAdd:
            return {};
        case eAccessoryEffect::CoolDownTimeReduce:
        case eAccessoryEffect::ComboTimeAdd:
        case eAccessoryEffect::DamagedInvincibleTimeAdd:
        case eAccessoryEffect::BombChargeTimeReduce:
        case eAccessoryEffect::PowOrbEffectTimeAdd:
        case eAccessoryEffect::PowOrbDownTmeExtend:
            return cLocalize::Get("Other_ItemList_ParamTime");
        default:
            break;
    }
    // The effects named above have already returned, so the percent range covers just the
    // remaining values from 2 to 44.
    int n = static_cast<int>(effect);
    if (n >= 2 && n <= 44) return cLocalize::Get("Other_ItemList_ParamPercent");
    return {};
}

// Returns 0 for no restriction, otherwise the lowest allowed value. With highest 4, flag 30 has
// bits 1 to 4 all set and gives 0, while flag 12 has bits 2 and 3 and gives 2. Flag 0 also gives
// 0.
int cEquipManager::LowestAllowed(int64_t flag, int highest) {
    bool everyValue = true;
    for (int n = 1; n <= highest; ++n) everyValue = everyValue && bit(flag, n);
    if (everyValue) return 0;
    for (int n = 0; n <= highest; ++n)
        if (bit(flag, n)) return n;
    return 0;
}

// Needs the downloaded groups as well as the master row; until the groups exist, or when the
// accessory is not among them, the text is empty.
std::string cEquipManager::GetEquipLimitText(const GM::cAccessoryBaseData* dat) {
    if (!dat) return {};
    auto group = GetAccessoryList(dat->category);
    if (!group) return {};
    const cAbleEquipAccessory* acc = nullptr;
    for (const auto& entry : group->accessory_list)
        if (entry.item_id == static_cast<int64_t>(dat->accessoryId)) {
            acc = &entry;
            break;
        }
    if (!acc) return {};
    // A restriction to one unit outweighs the flags, which are not looked at then.
    if (acc->equip_unit != 0)
        return format(cLocalize::Get("Other_EquipLimit_Unit"),
                      cLocalize::GetUnitName(static_cast<int>(acc->equip_unit)));

    std::vector<std::string> parts;
    // Value 0 stands for no restriction and adds nothing. Otherwise the number completes the key,
    // so rarity 2 reads "RarityName_0002", and a wrap key puts the name into a further localized
    // phrase.
    auto add = [&parts](int value, const std::string& key, std::string_view wrap) {
        if (value == 0) return;
        std::string name = cLocalize::Get(format(key, value));
        parts.push_back(wrap.empty() ? name : format(cLocalize::Get(wrap), name));
    };
    add(LowestAllowed(acc->equip_rarity_flag, kRarityHighest), "RarityName_{0:D4}", {});
    add(LowestAllowed(acc->equip_class_flag, kClassHighest), "UnitClassName_{0:D4}", {});
    add(LowestAllowed(acc->equip_element_flag, kElementHighest), "ElementName_{0:D4}",
        "Other_EquipLimit_Element");
    add(LowestAllowed(acc->equip_family_flag, kFamilyHighest), "FamilyName_{0:D4}",
        "Other_EquipLimit_Family");
    add(LowestAllowed(acc->equip_gender_flag, kGenderHighest), "UnitGenderName_{0:D4}", {});
    std::string joined;
    for (const auto& part : parts) joined += (joined.empty() ? "" : " ") + part;
    if (joined.empty()) return cLocalize::Get("Other_EquipLimit_None");
    return format(cLocalize::Get("Other_EquipLimit_Only"), joined);
}

// Lists the allowed values when an unset bit lies below the highest set one, otherwise returns an
// empty text. With length 4, flag 10 has bits 1 and 3 but not 2, so names 1 and 3 are joined by a
// comma; flag 14 allows 1 to 3 and gives nothing. Value 0 is not examined.
std::string cEquipManager::CheckFlag(int enumLengh, int64_t flag, std::string_view localizeName) {
    std::string text;
    bool gap = false;
    for (int n = 1; n < enumLengh; ++n) {
        if (bit(flag, n)) {
            if (!text.empty()) text += ",";
            text += cLocalize::Get(format(localizeName, n));
        } else if (n < 63 && (int64_t{1} << n) <= flag) {
            gap = true;
        }
    }
    return gap ? text : std::string();
}

// Unlike GetEquipLimitText, this works from the entry itself without the groups, and lists the
// names CheckFlag returns rather than one value per set.
std::string cEquipManager::GetEquipLimit(const cAbleEquipAccessory& acc) {
    if (acc.equip_unit != 0) return cLocalize::GetUnitName(static_cast<int>(acc.equip_unit));
    struct Set {
        int64_t flag;
        int length;
        std::string_view key;
    };
    // The lengths are one past the highest value because CheckFlag stops before its limit.
    const Set sets[] = {
        {acc.equip_rarity_flag, kRarityHighest + 1, "RarityName_{0:D4}"},
        {acc.equip_class_flag, kClassHighest + 1, "UnitClassName_{0:D4}"},
        {acc.equip_element_flag, kElementHighest + 1, "ElementName_{0:D4}"},
        {acc.equip_family_flag, kFamilyHighest + 1, "FamilyName_{0:D4}"},
        {acc.equip_gender_flag, kGenderHighest + 1, "UnitGenderName_{0:D4}"},
    };
    std::string text;
    for (const auto& set : sets) {
        if (set.flag == 0) continue;
        std::string names = CheckFlag(set.length, set.flag, set.key);
        if (names.empty()) continue;
        if (!text.empty()) text += ",";
        text += names;
    }
    return text.empty() ? cLocalize::Get("UnitDetail_NotEquipLimit") : text;
}

// Null data leaves the texts as they were, and a null text is skipped, so a caller can pass just
// the ones it shows.
void cEquipManager::SetEquipParamText(const GM::cAccessoryBaseData* dat, Text* hp, Text* atk, Text* pts) {
    if (!dat) return;
    if (hp) hp->setText(std::to_string(dat->life));
    if (atk) atk->setText(std::to_string(dat->attack));
    if (pts) pts->setText(toString(dat->scorePoint));
}

}  // namespace Braxo::Network
