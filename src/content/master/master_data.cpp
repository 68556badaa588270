/*
 * Reads the master tables for settings, items, passive skills and special specs out of their data
 * assets. Startup asks for a bundle, isDoneStartup tells whether the asset can be loaded, and
 * until then the list accessors give an empty list and the look-ups give null or 0. The lists and
 * records handed out are references into the loaded asset, not copies. The event item look-ups
 * work differently: they hold on to the item data from the first successful look-up until Clear.
 */
#include "content/master/master_data.h"

#include "content/localize.h"
#include "content/resources.h"
#include "core/debug.h"
#include "engine/assets/asset_types.h"
#include "engine/base/format.h"

namespace Braxo::GM {

Ref<DataAsset> loadMasterAsset(std::string_view path) {
    return Sys::cResources::Load<DataAsset>(path);
}

void preloadMaster(std::string_view bundle) {
    Sys::cResources::PreloadAssetBundles({std::string(bundle)});
}

namespace {

// The static list exists once per element type and lives until the program ends, so a reference to
// it stays valid. A missing asset therefore reads as a table with no rows, not as an error.
template <class T>
const std::vector<T>& orEmpty(const std::shared_ptr<const void>& keep, const std::vector<T>* list) {
    static const std::vector<T> s_empty;
    // The registry holds the asset as long as its bundle is registered; callers read at once.
    (void)keep;
    return list ? *list : s_empty;
}

// E is taken from def, which lets the two public overloads share this body. Empty text is an
// expected case and gives def without a log entry; a non-empty name that parseEnum does not know
// is logged, and the caller still gets def.
template <class E>
E parseNamed(std::string_view str, E def) {
    if (str.empty()) return def;
    if (auto value = parseEnum<E>(str)) return *value;
    Sys::cDebug::LogException(
        format("Requested value '{0}' was not found in {1}.", str, enumInfoOf<E>().name()), "cGM.EnumParse");
    return def;
}

}  // namespace

eBossId cGM::EnumParse(std::string_view str, eBossId def) {
    return parseNamed(str, def);
}

eEnemyId cGM::EnumParse(std::string_view str, eEnemyId def) {
    return parseNamed(str, def);
}

std::string cGM::GetResultRankStr(eResultRank rank) {
    switch (rank) {
        case eResultRank::S:
            return "S";
        case eResultRank::A:
            return "A";
        case eResultRank::B:
            return "B";
        case eResultRank::C:
            return "C";
        case eResultRank::D:
            return "D";
        // Covers a value outside S to D, such as a number cast to the enumeration, so the function
        // returns text for it too.
        default:
            return "?";
    }
}

// ---- settings

void cSettingData::Startup() {
    preloadMaster(ASSET_BUNDLE_NAME);
}
// Makes a real load attempt on each call and remembers nothing between calls.
bool cSettingData::isDoneStartup() {
    return asset() != nullptr;
}
std::shared_ptr<const soSettingData> cSettingData::asset() {
    return loadMaster<soSettingData>(RES_PATH);
}
const std::vector<cSettingPlayData>& cSettingData::playData() {
    auto data = asset();
    // The address of the list is taken only when the asset is there; the null otherwise makes
    // orEmpty fall back to its empty list.
    return orEmpty(data, data ? &data->play : nullptr);
}
const std::vector<cSettingPurchaseData>& cSettingData::purchaseData() {
    auto data = asset();
    return orEmpty(data, data ? &data->purchase : nullptr);
}
const cSettingCostData& cSettingData::costData() {
    // The costs are one record and not a list, so the fallback is a default-built record. Ask
    // isDoneStartup to tell its initial values from loaded ones.
    static const cSettingCostData s_none;
    auto data = asset();
    return data ? data->cost : s_none;
}

// ---- items

void cItemData::Startup() {
    preloadMaster(ASSET_BUNDLE_NAME);
}
bool cItemData::isDoneStartup() {
    return asset() != nullptr;
}
std::shared_ptr<const soItemData> cItemData::asset() {
    return loadMaster<soItemData>(RES_PATH);
}
const std::vector<cConsumeItemData>& cItemData::consumeItem() {
    auto data = asset();
    return orEmpty(data, data ? &data->consumeItem : nullptr);
}
const std::vector<cMaterialItemData>& cItemData::materialItem() {
    auto data = asset();
    return orEmpty(data, data ? &data->materialItem : nullptr);
}
const std::vector<cSlateItemData>& cItemData::slateItem() {
    auto data = asset();
    return orEmpty(data, data ? &data->slateItem : nullptr);
}
const std::vector<cEventItemData>& cItemData::eventItem() {
    auto data = asset();
    return orEmpty(data, data ? &data->eventItem : nullptr);
}

// ---- skills

void cPassiveSkill::Startup() {
    preloadMaster(ASSET_BUNDLE_NAME);
}
bool cPassiveSkill::isDoneStartup() {
    return loadMaster<soPassiveSkillData>(RES_PATH) != nullptr;
}
const std::vector<cPassiveSkillData>& cPassiveSkill::data() {
    auto data = loadMaster<soPassiveSkillData>(RES_PATH);
    return orEmpty(data, data ? &data->data : nullptr);
}
// Both ids have to match, so a row for the same skill on another unit is passed over.
const cPassiveSkillData* cPassiveSkill::GetData(eUnitId unitId, ePassiveSkill skillId) {
    for (const cPassiveSkillData& record : data())
        if (record.unitId == unitId && record.skillId == skillId) return &record;
    return nullptr;
}

void cSpecialSpec::Startup() {
    preloadMaster(ASSET_BUNDLE_NAME);
}
bool cSpecialSpec::isDoneStartup() {
    return loadMaster<soSpecialSpecData>(RES_PATH) != nullptr;
}
const std::vector<cSpecialSpecData>& cSpecialSpec::data() {
    auto data = loadMaster<soSpecialSpecData>(RES_PATH);
    return orEmpty(data, data ? &data->data : nullptr);
}
// Null stands for two cases alike: no row has the id, or the data has not arrived yet.
const cSpecialSpecData* cSpecialSpec::GetData(eSpecialSpec id) {
    for (const cSpecialSpecData& record : data())
        if (record.specId == id) return &record;
    return nullptr;
}

// ---- event items

std::shared_ptr<const soItemData> cEventItem::s_data;

const cEventItemData* cEventItem::GetData(eEventItem id) {
    // A failed load leaves s_data null, so the next call tries again; once it is set, later calls
    // skip the load and search the kept data.
    if (!s_data) s_data = cItemData::asset();
    if (!s_data) return nullptr;
    for (const cEventItemData& record : s_data->eventItem)
        if (record.id == id) return &record;
    return nullptr;
}

int cEventItem::GetPoint(eEventItem id) {
    const cEventItemData* record = GetData(id);
    return record ? record->point : 0;
}

// An id without a record still gets its text, with 0 as the points.
std::string cEventItem::GetEffectStr(eEventItem id) {
    return format(cLocalize::GetEventItemEffect(static_cast<int>(id)), GetPoint(id));
}

// Makes the next look-up fetch the item data again. Pointers from GetData lead into the released
// data, so do not use them after this call.
void cEventItem::Clear() {
    s_data.reset();
}

}  // namespace Braxo::GM
