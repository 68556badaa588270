/*
 * Loads the baked master bundles into one set of tables and looks up rows in it. load() creates
 * the Master, has readMaster fill each table from its own bundle, and hands the result out as
 * const, so the tables do not change afterwards. A bundle that cannot be read ends the load with
 * an exception, and no half-filled Master gets out. The lookups that return rows give pointers or
 * references into these tables, so their results hold only while a shared_ptr keeps the Master
 * alive.
 */
#include "master.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/assets/bundle.h"
#include "engine/base/json.h"
#include "engine/base/md5.h"
#include "engine/reflect/record.h"

namespace Braxo::Local {
namespace {

// One data asset of a master bundle, read into its record.
template <class T>
void readMaster(const std::filesystem::path& content, std::string_view bundle, std::string_view asset,
                T& out) {
    std::string name(bundle);
    // The served files are named by the MD5 digest of the bundle's name, so the plain name appears
    // only in the error messages.
    auto file = content / md5Hex(std::string_view(name));
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("the content has no bundle '" + name + "' (" + file.string() + ")");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto opened = Bundle::open(std::move(bytes), error);
    if (!opened) throw std::runtime_error("the bundle '" + name + "' is damaged: " + error);
    std::string path = "assets/abresources/gamemaster/" + std::string(asset) + ".asset";
    auto data = opened->read(path, error);
    if (!data) throw std::runtime_error("the bundle '" + name + "' has no " + path + ": " + error);
    auto parsed = Json::parse(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
    if (!parsed.ok()) throw std::runtime_error(path + " is not JSON: " + parsed.error);
    const Json* body = &parsed.value;
    // The record may be wrapped: in {"kind":"x","x":{...}} the string in kind names the member
    // that holds it. Without a string kind, or without that member, the top level itself is taken
    // as the record.
    if (const Json* kind = body->find("kind"); kind && kind->isString())
        if (const Json* inner = body->find(kind->asString())) body = inner;
    // A copy, because body points at const data inside parsed and the class entry has to be
    // removed before the fields are read.
    Json record = *body;
    record.erase("class");
    // A message left in error counts as a failure even when fromJson returns true.
    if (!fromJson(record, out, &error) || !error.empty())
        throw std::runtime_error(path + " does not read: " + error);
}

}  // namespace

std::shared_ptr<const Master> Master::load(const std::filesystem::path& content) {
    auto master = std::make_shared<Master>();
    readMaster(content, "munitdata", "unitdata", master->units);
    readMaster(content, "mexpdata", "exptabledata", master->experience);
    readMaster(content, "msettingdata", "settingdata", master->settings);
    readMaster(content, "mactionskilldata", "actionskilldata", master->actionSkills);
    readMaster(content, "mpassiveskilldata", "passiveskilldata", master->passiveSkills);
    readMaster(content, "mbombdata", "bombdata", master->bombs);
    readMaster(content, "mitemdata", "itemdata", master->items);
    readMaster(content, "mstagedata", "stagedata", master->stages);
    readMaster(content, "menemydata", "enemydata", master->enemies);
    readMaster(content, "mbossdata", "bossdata", master->bosses);
    readMaster(content, "mrunedata", "runedata", master->runes);
    readMaster(content, "mloginbonusdata", "loginbonusdata", master->loginBonus);
    readMaster(content, "mgachadata", "gachadata", master->gacha);
    readMaster(content, "mspritedata", "spritedata", master->sprites);
    readMaster(content, "maccessorydata", "accessorydata", master->accessories);
    readMaster(content, "mcarddata", "carddata", master->cards);
    readMaster(content, "mcustomskilldata", "customskilldata", master->customSkills);
    readMaster(content, "mchallengedata", "challengedata", master->challenges);
    readMaster(content, "mweeklyrankingdata", "weeklyrankingdata", master->weeklyRankings);
    // userLevel() takes the row count less one; on an empty table that would wrap round to the
    // largest size_t and index past the end.
    if (master->experience.user.empty()) throw std::runtime_error("the experience table has no user levels");
    return master;
}

// Levels count from 1, rows from 0. With 100 rows, level 1 gives row 0, level 100 gives row 99 and
// level 250 is held at row 99. Levels below 1 give row 0 and skip the cast, which would turn a
// negative index into a huge one.
const GM::sUserExpData& Master::userLevel(int64_t level) const {
    size_t index = level < 1 ? 0 : static_cast<size_t>(level - 1);
    return experience.user[std::min(index, experience.user.size() - 1)];
}

// The first matching row wins if an id occurs twice; null means that the table lacks it.
const GM::cUnitBaseData* Master::unit(int64_t unitId) const {
    for (const auto& base : units.unitBase)
        if (static_cast<int64_t>(base.unitId) == unitId) return &base;
    return nullptr;
}

const GM::cSpriteBaseData* Master::sprite(int64_t spriteId) const {
    for (const auto& row : sprites.data)
        if (static_cast<int64_t>(row.spriteId) == spriteId) return &row;
    return nullptr;
}

// A missing row and a row that costs 0 look the same to the caller, whereas price() keeps the two
// cases apart.
int64_t Master::spriteCoin(int64_t spriteId) const {
    for (const auto& row : sprites.cost)
        if (static_cast<int64_t>(row.spriteId) == spriteId) return row.coin;
    return 0;
}

const GM::cAccessoryBaseData* Master::accessory(int64_t accessoryId) const {
    for (const auto& row : accessories.data)
        if (static_cast<int64_t>(row.accessoryId) == accessoryId) return &row;
    return nullptr;
}

const GM::cStageBaseData* Master::stage(int64_t stageId) const {
    for (const auto& row : stages.stage)
        if (row.stageId == stageId) return &row;
    return nullptr;
}

const GM::cStageResultData* Master::result(int64_t resultId) const {
    for (const auto& row : stages.result)
        if (row.resultId == resultId) return &row;
    return nullptr;
}

const GM::cEnemyData* Master::enemy(int64_t enemyId) const {
    for (const auto& row : enemies.data)
        if (static_cast<int64_t>(row.enemyId) == enemyId) return &row;
    return nullptr;
}

// Several rows can share a bossId, one for each part, so the scan goes on after a match.
std::vector<const GM::cBossData*> Master::boss(int64_t bossId) const {
    std::vector<const GM::cBossData*> parts;
    for (const auto& row : bosses.data)
        if (static_cast<int64_t>(row.bossId) == bossId) parts.push_back(&row);
    return parts;
}

std::optional<int64_t> Master::price(int64_t storeId) const {
    for (const auto& entry : settings.purchase)
        if (entry.storeId == storeId) return entry.price;
    return std::nullopt;
}

}  // namespace Braxo::Local
