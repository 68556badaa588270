// The "stage" controller: the quest categories, the adventure list with its progress, a stage's
// information and what it can give; and the play actions: start (an open stage within the party's
// requirements, stamina, support items, and the stage's drops, treasures, conditions and enemy
// values from the master data), continue, retry, retire and end (what the battle reports, bounded
// by the stage's limits, becomes the user's, and a clear moves the adventure on).
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "accounts.h"
#include "adventure.h"
#include "calendar.h"
#include "challenges.h"
#include "custom_skills.h"
#include "endless.h"
#include "engine/base/deflate.h"
#include "engine/base/json.h"
#include "event_board.h"
#include "event_keys.h"
#include "event_points.h"
#include "event_standing.h"
#include "router.h"
#include "server/actions/stage_actions.h"
#include "server/records/stage_play_records.h"
#include "standing.h"
#include "units.h"

namespace Braxo::Local {
namespace {

namespace StageActions = Network::Actions::Stage;
using Network::cErrorCode;

constexpr int kLevelCount = GM::cEnemyData::LEVEL_SIZE;
constexpr int64_t kMaxReportedCoins = 1000000;
constexpr int64_t kMaxReportedPoints = 10000000;
constexpr int64_t kLastReleaseSeconds = 300;  // no day is released in the last minutes of a day
constexpr const char* kEndedDuringPlay = "The event ended while you played. This run still counts.";

struct Play {
    int64_t stageId = 0;
    int64_t partyId = 0;
    int64_t continues = 0;
};

std::optional<Play> currentPlay(Call& call, int64_t user) {
    auto statement =
        call.store.prepare("SELECT stage_id, party_id, continue_count FROM plays WHERE user_id = ?1");
    statement.bind({user});
    if (!statement.step()) return std::nullopt;
    return Play{statement.integer(0), statement.integer(1), statement.integer(2)};
}

// The play of this stage, refused when the user is playing another one or none. An endless-floor
// play is one set of floors, started on its first: any floor of the set is the play's.
Play playOf(Call& call, int64_t user, int64_t stageId) {
    auto play = currentPlay(call, user);
    if (!play) refuse(cErrorCode::Error_InvalidParams);
    if (play->stageId == stageId) return *play;
    if (categoryOf(stageId) == static_cast<int64_t>(GM::eStageCategory::InfiniteTry))
        if (auto tower = towerOf(call, play->stageId); tower && floorOfSet(*tower, play->stageId, stageId))
            return *play;
    refuse(cErrorCode::Error_InvalidParams);
}

const GM::cStageBaseData& stageOf(Call& call, int64_t stageId) {
    const GM::cStageBaseData* stage = call.master.stage(stageId);
    if (!stage) refuse(cErrorCode::Error_StageNotFound);
    return *stage;
}

int levelIndex(int64_t level) {
    return static_cast<int>(std::clamp<int64_t>(level, 1, kLevelCount)) - 1;
}

// One drop entry per item of the stage's drop rows, with every enemy that drops it as a source.
std::vector<Network::cStageDropInfo> dropList(const Master& master, int64_t dropId) {
    std::vector<Network::cStageDropInfo> list;
    for (const auto& row : master.stages.drop) {
        if (row.dropId != dropId) continue;
        auto same = std::find_if(list.begin(), list.end(), [&](const Network::cStageDropInfo& entry) {
            return entry.item_category == row.item.category && entry.item_id == row.item.id;
        });
        if (same == list.end()) {
            Network::cStageDropInfo entry;
            entry.drop_id = dropId * 100 + static_cast<int64_t>(list.size());
            entry.item_category = row.item.category;
            entry.item_id = row.item.id;
            entry.rarity = GM::eRarity::_1;
            entry.drop_limit = row.dropLimit;
            list.push_back(entry);
            same = list.end() - 1;
        }
        same->drop_source_id.push_back(row.dropSourceId);
        same->is_drop_source_boss.push_back(row.isDropSourceBoss);
    }
    return list;
}

// The stage's treasures sorted into the chest kinds they may come from; the weight of a treasure
// is its chance in hundredths.
Network::cTreasureList treasureList(const Master& master, int64_t dropId) {
    Network::cTreasureList list;
    for (const auto& row : master.stages.treasure) {
        if (row.dropId != dropId) continue;
        Network::cTreasureInfo info;
        info.item_category = row.item.category;
        info.item_id = row.item.id;
        info.rarity = GM::eRarity::_1;
        info.item_count = row.item.count;
        info.drop_count = std::max<int64_t>(1, static_cast<int64_t>(row.dropProbability * 100 + 0.5f));
        info.drop_source = row.dropSource;
        info.drop_limit = row.dropLimit;
        const int source = static_cast<int>(row.dropSource);
        if (source & static_cast<int>(GM::eTreasureType::Big)) list.large_box.push_back(info);
        if (source & static_cast<int>(GM::eTreasureType::Small)) list.small_box.push_back(info);
        if (source & static_cast<int>(GM::eTreasureType::Chest)) list.chest.push_back(info);
    }
    list.large_count = static_cast<int64_t>(list.large_box.size());
    list.small_count = static_cast<int64_t>(list.small_box.size());
    list.chest_count = static_cast<int64_t>(list.chest.size());
    return list;
}

// Enemy and boss values at the levels the stage asks for; kinds the tables lack are left out.
std::vector<Network::cEnemyParam> enemyParams(const Master& master,
                                              const std::vector<Network::cEntryInfo>& entries) {
    std::vector<Network::cEnemyParam> params;
    for (const auto& entry : entries) {
        const GM::cEnemyData* data = master.enemy(entry.id);
        if (!data) continue;
        const auto level = static_cast<size_t>(levelIndex(entry.level));
        Network::cEnemyParam param;
        param.enemy_id = static_cast<int32_t>(entry.id);
        param.level = static_cast<int32_t>(level + 1);
        auto at = [level](const std::shared_ptr<std::vector<int64_t>>& values) -> int64_t {
            return values && level < values->size() ? (*values)[level] : 0;
        };
        param.life = at(data->life);
        param.attack = at(data->attack);
        param.coin = at(data->coin);
        param.element = data->element;
        param.family = static_cast<int32_t>(data->family);
        param.attack_rate = data->atkRate;
        if (data->option)
            for (double option : *data->option) param.option.push_back(static_cast<float>(option));
        param.score = data->score;
        params.push_back(param);
    }
    return params;
}

std::vector<Network::cBossParam> bossParams(const Master& master,
                                            const std::vector<Network::cEntryInfo>& entries) {
    std::vector<Network::cBossParam> params;
    for (const auto& entry : entries) {
        const auto parts = master.boss(entry.id);
        if (parts.empty()) continue;
        const auto level = static_cast<size_t>(levelIndex(entry.level));
        Network::cBossParam param;
        param.boss_id = static_cast<int32_t>(entry.id);
        param.level = static_cast<int32_t>(level + 1);
        param.element = parts.front()->element;
        for (const GM::cBossData* data : parts) {
            Network::cBossPartParam part;
            part.life = level < data->life.size() ? data->life[level] : 0;
            part.attack = level < data->attack.size() ? data->attack[level] : 0;
            part.coin = level < data->coin.size() ? data->coin[level] : 0;
            part.attack_rate = data->atkRate;
            part.option = data->option;
            part.family = static_cast<int32_t>(data->family);
            part.score = data->score;
            param.part.push_back(part);
        }
        params.push_back(param);
    }
    return params;
}

void checkParty(Call& call, int64_t user, int64_t partyId) {
    for (const auto& party : partyList(call, user))
        if (party.party_no == partyId && party.getFirstUnitId() > 0) return;
    refuse(cErrorCode::Error_InvalidParams);
}

void takeSupportItems(Call& call, int64_t user,
                      const std::optional<std::vector<Network::cConsumeItemInfo>>& items) {
    if (!items) return;
    for (const auto& item : *items) {
        if (item.item_count <= 0) continue;
        if (item.item_count > 1) refuse(cErrorCode::Error_InvalidParams);
        takeItem(call, user, static_cast<int64_t>(item.item_category), item.item_id, item.item_count);
    }
}

int64_t clearCount(Call& call, int64_t user, int64_t stageId) {
    return call.store
        .integer("SELECT clear_count FROM stage_clears WHERE user_id = ?1 AND stage_id = ?2", {user, stageId})
        .value_or(0);
}

// StageActions stage once cleared costs its lower stamina, as the sortie window shows it.
int64_t staminaCost(Call& call, int64_t user, const GM::cStageBaseData& stage) {
    return clearCount(call, user, stage.stageId) > 0 ? stage.staminaCleared : stage.stamina;
}

void beginPlay(Call& call, int64_t user, const GM::cStageBaseData& stage, int64_t partyId) {
    changeStamina(call, user, -staminaCost(call, user, stage), cErrorCode::Error_StaminaNotWorth);
    call.store.run("DELETE FROM plays WHERE user_id = ?1", {user});
    call.store.run(
        "INSERT INTO plays (user_id, stage_id, party_id, continue_count, started) VALUES (?1, ?2, ?3, 0, ?4)",
        {user, stage.stageId, partyId, call.now});
}

int64_t continueCost(Call& call, int64_t continues) {
    return static_cast<int64_t>(call.master.settings.cost.continuePlay) * continues;
}

// The coins of the continues a play used, taken when it ends, never below none.
void payContinues(Call& call, int64_t user, const Play& play) {
    const int64_t cost = continueCost(call, play.continues);
    if (cost > 0)
        call.store.run("UPDATE users SET coin = max(coin - ?1, 0) WHERE user_id = ?2", {cost, user});
}

// An endless-floor start carries the whole set: the floors a battle, every floor's drops (each known by
// its floor's stage id) and treasures, and the enemy levels the lap adds.
void addTowerSet(Call& call, const GM::cStageBaseData& stage, Network::cStartStageResponse& reply) {
    auto tower = towerOf(call, stage.stageId);
    if (!tower) refuse(cErrorCode::Error_StageNotFound);
    reply.battle_count = tower->battleCount;
    reply.difficulty = tower->difficulty;
    const int64_t first = orderOf(stage.stageId);
    if (tower->lapFloors > 0)
        reply.enemy_level_correct =
            static_cast<int32_t>((first - 1) / tower->lapFloors * tower->levelCorrect);
    reply.drop_list.clear();
    reply.infinite_treasure_list.clear();
    for (int64_t floor = first; floor < first + tower->battleCount && floor <= tower->floors(); ++floor) {
        const GM::cStageBaseData* floorStage = call.master.stage(tower->stageOfFloor(floor));
        if (!floorStage) break;
        for (auto drop : dropList(call.master, floorStage->dropId)) {
            drop.drop_id = floorStage->stageId;
            reply.drop_list.push_back(drop);
        }
        reply.infinite_treasure_list.push_back(treasureList(call.master, floorStage->dropId));
    }
}

Network::cStartStageResponse startReply(Call& call, int64_t user, const GM::cStageBaseData& stage,
                                        const Network::cStartStageParameter& request) {
    Network::cStartStageResponse reply;
    static_cast<GM::cStageBaseData&>(reply) = stage;
    reply.drop_list = dropList(call.master, stage.dropId);
    reply.treasure_list = treasureList(call.master, stage.dropId);
    for (const auto& condition : call.master.stages.condition)
        if (condition.stageId == stage.stageId) reply.condition_list.push_back(condition);
    reply.enemy_param_list =
        enemyParams(call.master, request.entry_enemy.value_or(std::vector<Network::cEntryInfo>{}));
    reply.boss_param_list =
        bossParams(call.master, request.entry_boss.value_or(std::vector<Network::cEntryInfo>{}));
    reply.battle_count = static_cast<int32_t>(clearCount(call, user, stage.stageId));
    if (stage.category == GM::eStageCategory::InfiniteTry) addTowerSet(call, stage, reply);
    return reply;
}

// Reported items are taken up to the stage's limits for that item; anything else is refused.
std::vector<Network::cItemInfo> grantedDrops(const std::vector<Network::cItemInfo>& reported,
                                             const std::map<std::pair<int64_t, int64_t>, int64_t>& limits) {
    std::map<std::pair<int64_t, int64_t>, int64_t> counts;
    for (const auto& item : reported) {
        if (item.item_count < 0) refuse(cErrorCode::Error_InvalidParams);
        const auto key = std::make_pair(static_cast<int64_t>(item.item_category), item.item_id);
        auto limit = limits.find(key);
        if (limit == limits.end()) refuse(cErrorCode::Error_InvalidParams);
        counts[key] = std::min(counts[key] + item.item_count, limit->second);
    }
    std::vector<Network::cItemInfo> granted;
    for (const auto& [key, count] : counts) {
        if (count == 0) continue;
        Network::cItemInfo item;
        item.item_category = static_cast<GM::eItemCategory>(key.first);
        item.item_id = key.second;
        item.item_count = static_cast<int32_t>(count);
        granted.push_back(item);
    }
    return granted;
}

GM::eResultRank rankOf(const GM::cStageResultData* result, int64_t score) {
    if (!result || result->score <= 0) return GM::eResultRank::C;
    const double percent = 100.0 * static_cast<double>(score) / static_cast<double>(result->score);
    if (percent >= result->rankValueS) return GM::eResultRank::S;
    if (percent >= result->rankValueA) return GM::eResultRank::A;
    if (percent >= result->rankValueB) return GM::eResultRank::B;
    if (percent >= result->rankValueC) return GM::eResultRank::C;
    return GM::eResultRank::D;
}

// The best rank of the user's earlier clears of the stage; Max for a stage never cleared, which
// ranks below every reward so that none reads as won before.
GM::eResultRank bestRank(Call& call, int64_t user, int64_t stageId) {
    Statement row = call.store.prepare(
        "SELECT clear_count, best_rank FROM stage_clears WHERE user_id = ?1 AND stage_id = ?2");
    row.bind({user, stageId});
    if (!row.step() || row.integer(0) < 1 || row.integer(1) < static_cast<int64_t>(GM::eResultRank::S) ||
        row.integer(1) > static_cast<int64_t>(GM::eResultRank::D))
        return GM::eResultRank::Max;
    return static_cast<GM::eResultRank>(row.integer(1));
}

// The stage's rank rewards (S to C) and first-clear reward, each marked as won before this play or
// not; a rank reward is won by a rank at least as good, and what this play wins first is given now.
void grantRewards(Call& call, int64_t user, const GM::cStageBaseData& stage,
                  Network::cStageResultInfo& result) {
    const int before = static_cast<int>(result.before_result_rank);
    const int now = static_cast<int>(result.result_rank);
    for (const auto& reward : call.master.stages.reward) {
        const int type = static_cast<int>(reward.type);
        if (reward.rewardId != stage.rewardId || type < static_cast<int>(GM::eRewardType::RankS) ||
            type > static_cast<int>(GM::eRewardType::FirstClear))
            continue;
        const bool firstClear = reward.type == GM::eRewardType::FirstClear;
        const bool wonBefore = firstClear ? before != static_cast<int>(GM::eResultRank::Max) : before <= type;
        const bool wonNow = firstClear ? result.is_first_clear : !wonBefore && now <= type;
        Network::cStageRewardItemInfo row;
        row.item_category = reward.item.category;
        row.item_id = reward.item.id;
        row.item_count = reward.item.count;
        row.type = reward.type;
        row.is_acquired = wonBefore;
        result.reward_list.push_back(row);
        if (!wonNow) continue;
        if (static_cast<int64_t>(reward.item.category) == kCategoryCustomSkill)
            for (int32_t i = 0; i < reward.item.count; ++i) addWaitingCustomSkill(call, user, reward.item.id);
        else
            addItem(call, user, static_cast<int64_t>(reward.item.category), reward.item.id,
                    reward.item.count);
        if (firstClear) result.first_reward_list.push_back(row);
        if (static_cast<int64_t>(reward.item.category) == kCategoryUnit) {
            Network::cGetUnitDirectionParameter shown;
            Network::cUnitData asked;
            asked.unit_id = reward.item.id;
            asked.level = 1;
            shown.unit_level1_param = std::make_shared<Network::cUnitData>(previewUnit(call.master, asked));
            const Network::cUnitData owned = unitData(call, user, reward.item.id);
            if (owned.compose_count > 0)
                shown.unit_composed_param = std::make_shared<Network::cUnitData>(owned);
            result.get_unit_direction_list.push_back(shown);
        }
    }
}

// The stage's rank and first-clear rewards, each marked as won or not yet.
std::vector<Network::cStageRewardItemInfo> rewardRows(Call& call, int64_t user,
                                                      const GM::cStageBaseData& stage) {
    const int before = static_cast<int>(bestRank(call, user, stage.stageId));
    std::vector<Network::cStageRewardItemInfo> rows;
    for (const auto& reward : call.master.stages.reward) {
        if (reward.rewardId != stage.rewardId) continue;
        const int type = static_cast<int>(reward.type);
        Network::cStageRewardItemInfo row;
        row.item_category = reward.item.category;
        row.item_id = reward.item.id;
        row.item_count = reward.item.count;
        row.type = reward.type;
        row.is_acquired = reward.type == GM::eRewardType::FirstClear
                              ? before != static_cast<int>(GM::eResultRank::Max)
                              : before <= type;
        rows.push_back(row);
    }
    return rows;
}

// The adventure's clear rate in percent: stages with a clear of every adventure stage.
int64_t adventureClearRate(Call& call, int64_t user) {
    int64_t stages = 0, cleared = 0;
    for (const auto& stage : call.master.stages.stage) {
        if (stage.category != GM::eStageCategory::Regular) continue;
        ++stages;
        if (clearCount(call, user, stage.stageId) > 0) ++cleared;
    }
    return stages ? cleared * 100 / stages : 0;
}

// StageActions stage the user may see: known, and open when it is an adventure stage.
const GM::cStageBaseData& openStageOf(Call& call, int64_t user, int64_t stageId) {
    const GM::cStageBaseData& stage = stageOf(call, stageId);
    if (!adventureStageOpen(call, user, stage)) refuse(cErrorCode::Error_StageNotFound);
    return stage;
}

void addUserExp(Call& call, int64_t user, int64_t exp) {
    Network::cUserInfo info = userInfo(call, user);
    int64_t total = info.exp + exp;
    int64_t level = info.level;
    while (level < call.master.userLevelCount() && total >= call.master.userLevel(level + 1).exp) ++level;
    call.store.run("UPDATE users SET exp = ?1, level = ?2 WHERE user_id = ?3", {total, level, user});
}

// The stage's unit experience for every owned unit of the party, levelling each within its cap;
// the reply shows each unit before and after.
// StageActions stage's unit experience is shared: each unit of the party takes a fifth of it (in single
// precision, the fraction dropped), which the sortie window shows as its "each".
int64_t unitExpEach(const GM::cStageBaseData& stage) {
    return static_cast<int64_t>(static_cast<float>(stage.unitExp) * 0.2f);
}

std::vector<Network::cStageResultExpInfo> addUnitExp(Call& call, int64_t user, int64_t partyId, int64_t exp) {
    std::vector<Network::cStageResultExpInfo> out;
    const std::vector<Network::cPartyInfo> parties = partyList(call, user);
    if (partyId < 0 || static_cast<size_t>(partyId) >= parties.size()) return out;
    const Network::cPartyInfo& party = parties[static_cast<size_t>(partyId)];
    auto rate = [](const Network::cUnitData& u) {
        const int64_t span = u.next_level_exp - u.current_level_exp;
        return span > 0 ? static_cast<float>(u.exp - u.current_level_exp) / static_cast<float>(span) : 1.f;
    };
    for (int64_t member : {party.member01, party.member02, party.member03, party.member04}) {
        if (member <= 0 || !ownsUnit(call, user, member)) continue;
        const Network::cUnitData before = unitData(call, user, member);
        Network::cUnitData after = before;
        if (exp > 0) {
            // Experience stops at the cap's first experience.
            int64_t total = before.exp + exp;
            if (before.max_level_exp > 0) total = std::min(total, before.max_level_exp);
            call.store.run("UPDATE units SET exp = ?1 WHERE user_id = ?2 AND unit_id = ?3",
                           {total, user, member});
            after = unitData(call, user, member);
            while (after.next_level_exp > 0 && after.exp >= after.next_level_exp &&
                   after.level < after.max_level) {
                call.store.run("UPDATE units SET level = ?1 WHERE user_id = ?2 AND unit_id = ?3",
                               {static_cast<int64_t>(after.level) + 1, user, member});
                after = unitData(call, user, member);
            }
        }
        Network::cStageResultExpInfo row;
        row.unit_id = member;
        row.before_level = before.level;
        row.before_exp = before.exp;
        row.before_exp_rate = rate(before);
        row.level = after.level;
        row.exp = after.exp;
        row.exp_rate = rate(after);
        row.element = after.element;
        row.rarity = after.rarity;
        row.class_ = after.class_;
        auto& direction = row.direction_param.emplace();
        direction.attack_param.base_value = static_cast<float>(before.attack);
        direction.attack_param.result_value = static_cast<float>(after.attack);
        direction.life_param.base_value = static_cast<float>(before.life);
        direction.life_param.result_value = static_cast<float>(after.life);
        direction.score_point_param.base_value = before.score_point;
        direction.score_point_param.result_value = after.score_point;
        out.push_back(row);
    }
    return out;
}

// The score the play record accounts for: the sum of its score and coin entries. The record spans
// every attempt since the stage start (a retry in place keeps it), so it may hold more than the
// attempt that ends; it can never hold less. None when the piece is no readable record.
std::optional<double> recordedScore(const std::vector<uint8_t>& piece) {
    auto text = inflateRaw(std::span(piece.data(), piece.size()));
    if (!text) return std::nullopt;
    auto parsed = Json::parse(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    if (!parsed.ok() || !parsed.value["list"].isArray()) return std::nullopt;
    double sum = 0;
    for (const Json& entry : parsed.value["list"].elements()) {
        const Json& param = entry["param"];
        const int64_t kind = param[1].asInt(-1);
        if (kind >= static_cast<int64_t>(GM::eGetScoreState::Enemy) &&
            kind <= static_cast<int64_t>(GM::eGetScoreState::CoinScorer))
            sum += param[2].asDouble();
    }
    return sum;
}

// The rank of the account's best score on the stage among all accounts; 0 before its first clear.
int64_t stageScoreRank(Call& call, int64_t user, int64_t stageId) {
    auto best = call.store.integer("SELECT high_score FROM stage_clears WHERE user_id = ?1 AND stage_id = ?2",
                                   {user, stageId});
    if (!best || *best <= 0) return 0;
    return 1 + call.store
                   .integer(
                       "SELECT count(*) FROM stage_clears c JOIN users u ON u.user_id = c.user_id "
                       "WHERE u.deleted = 0 AND c.stage_id = ?1 AND c.high_score > ?2",
                       {stageId, *best})
                   .value_or(0);
}

// The reply already given to this end, when the play has ended and the same end comes again.
std::optional<Network::cStageResultInfo> endedBefore(Call& call, int64_t user,
                                                     const Network::cEndStageParameter& request) {
    auto play = currentPlay(call, user);
    if (play && play->stageId == request.stage_id) return std::nullopt;
    auto reply =
        call.store.text("SELECT reply FROM ended_plays WHERE user_id = ?1 AND stage_id = ?2 AND score = ?3",
                        {user, request.stage_id, request.score});
    if (!reply) return std::nullopt;
    auto parsed = Json::parse(*reply);
    if (!parsed.ok()) return std::nullopt;
    Network::cStageResultInfo result;
    fromJson(parsed.value, result);
    return result;
}

// StageActions ranked event's boards move with the play: points add up (point ranking, point collection), the
// best score (score ranking) and the best clear time of a won play (time attack) count, over the
// whole event and on the day.
void recordEventResult(Call& call, int64_t user, const GM::cStageBaseData& stage,
                       const Network::cEndStageParameter& request, Network::cStageResultInfo& result) {
    using C = GM::eStageCategory;
    // Points count over the whole event; a time or a score on its own stage (each difficulty its
    // own board).
    const bool perStage = stage.category == C::TimeAttack || stage.category == C::Ranking2;
    const int64_t eventId = perStage ? stage.stageId : eventIdOf(stage.stageId);
    const bool won = !request.time_up;
    // The points of a play: what the battle counted, and what a won fight of the event gives.
    const int64_t points = request.get_point + (won ? eventClearPoints(call, stage) : 0);
    auto play = [&](int64_t day, Board board) {
        const EventStanding before = eventStanding(call, user, eventId, day, board);
        const EventStanding after = recordEventPlay(call, user, eventId, day, board, points, request.score,
                                                    won ? request.boss_clear_time : 0.0);
        return std::make_pair(before, after);
    };
    const int64_t today = call.dayStart();
    switch (stage.category) {
        case C::Ranking:
        case C::GetPoint: {
            auto [totalBefore, total] = play(0, Board::Point);
            auto [dayBefore, daily] = play(today, Board::Point);
            result.add_point = points;
            result.total_point = total.point;
            result.is_add_point_new_record = points > totalBefore.bestPoint;
            result.total_point_rank_info = pointRankInfo(call, eventId, 0, totalBefore, total);
            result.daily_point_rank_info = pointRankInfo(call, eventId, today, dayBefore, daily);
            result.get_point_info.before = totalBefore.point;
            result.get_point_info.current = total.point;
            // The points collected are also what the exchange counter spends.
            if (stage.category == C::GetPoint) {
                result.get_point_info.before = eventPoints(call, user, eventId);
                awardEventPoints(call, user, eventId, points);
                result.get_point_info.current = result.get_point_info.before + points;
            }
            // StageActions boss level is a stage order: the level played, from which the next is found.
            if (stage.category == C::Ranking) result.current_floor = orderOf(stage.stageId);
            break;
        }
        case C::TimeAttack: {
            auto [totalBefore, total] = play(0, Board::Time);
            auto [dayBefore, daily] = play(today, Board::Time);
            result.total_time_rank_info = timeRankInfo(call, eventId, 0, totalBefore, total);
            result.daily_time_rank_info = timeRankInfo(call, eventId, today, dayBefore, daily);
            break;
        }
        case C::Ranking2: {
            auto [totalBefore, total] = play(0, Board::Score);
            auto [dayBefore, daily] = play(today, Board::Score);
            result.total_score_ranking_info = scoreRankInfo(call, eventId, 0, totalBefore, total);
            result.daily_score_ranking_info = scoreRankInfo(call, eventId, today, dayBefore, daily);
            break;
        }
        default:
            break;
    }
}

Network::cStageResultInfo endPlay(Call& call, int64_t user, const Network::cEndStageParameter& request) {
    if (auto again = endedBefore(call, user, request)) return *again;
    const Play play = playOf(call, user, request.stage_id);
    // An endless-floor set ends on its last floor; what it gives is its first floor's.
    const GM::cStageBaseData& stage = stageOf(call, play.stageId);
    const bool endless = stage.category == GM::eStageCategory::InfiniteTry;
    if (request.get_coin < 0 || request.get_point < 0 || request.get_point > kMaxReportedPoints ||
        request.boss_clear_time < 0 || !std::isfinite(request.boss_clear_time))
        refuse(cErrorCode::Error_InvalidParams);
    if (request.get_coin < 0 || request.get_coin > kMaxReportedCoins || request.score < 0)
        refuse(cErrorCode::Error_InvalidParams);
    // StageActions score the play record does not account for is refused. Only a record that came whole with
    // the stage end can be read so; a longer one arrives in pieces after it.
    if (request.play_info_count <= 1) {
        auto recorded = recordedScore(request.play_info);
        if (!recorded || *recorded + 0.5 < static_cast<double>(request.score))
            refuse(cErrorCode::Error_InvalidParams);
    }

    std::map<std::pair<int64_t, int64_t>, int64_t> dropLimits, treasureLimits;
    Network::cStartStageResponse played;
    played.drop_list = dropList(call.master, stage.dropId);
    played.infinite_treasure_list.push_back(treasureList(call.master, stage.dropId));
    if (endless) addTowerSet(call, stage, played);
    for (const auto& entry : played.drop_list)
        dropLimits[{static_cast<int64_t>(entry.item_category), entry.item_id}] += entry.drop_limit;
    // StageActions treasure's limit counts once a floor.
    for (const auto& treasures : played.infinite_treasure_list) {
        std::map<std::pair<int64_t, int64_t>, int64_t> floorLimits;
        for (const auto* list : {&treasures.large_box, &treasures.small_box, &treasures.chest})
            for (const auto& entry : *list) {
                auto& limit = floorLimits[{static_cast<int64_t>(entry.item_category), entry.item_id}];
                limit = std::max(limit, entry.drop_limit * std::max<int64_t>(entry.item_count, 1));
            }
        for (const auto& [key, limit] : floorLimits) treasureLimits[key] += limit;
    }

    Network::cStageResultInfo result;
    result.get_coin = request.get_coin;
    result.combo_count = request.combo_count;
    result.boss_clear_time = request.boss_clear_time;
    result.score = request.score;
    std::vector<Network::cItemInfo> drops = grantedDrops(request.drop_item, dropLimits);
    for (auto& item : grantedDrops(request.treasure_item, treasureLimits)) drops.push_back(item);
    // StageActions custom skill won waits for a unit.
    for (const auto& item : drops) {
        if (static_cast<int64_t>(item.item_category) == kCategoryCustomSkill) {
            for (int64_t i = 0; i < item.item_count; ++i) addWaitingCustomSkill(call, user, item.item_id);
            continue;
        }
        addItem(call, user, static_cast<int64_t>(item.item_category), item.item_id, item.item_count);
    }
    result.drop_list = drops;
    if (request.get_coin > 0) addItem(call, user, kCategoryCoin, 0, request.get_coin);

    result.result_rank =
        request.time_up ? GM::eResultRank::D : rankOf(call.master.result(stage.resultId), request.score);
    const int64_t clears = clearCount(call, user, stage.stageId);
    result.is_first_clear = clears == 0 && !request.time_up;
    result.before_result_rank = bestRank(call, user, stage.stageId);
    grantRewards(call, user, stage, result);
    // The result offers every custom skill that waits for a unit.
    result.custom_skill_list = waitingCustomSkills(call, user);

    const Network::cRankingUserInfo standingBefore = standing(call, user);
    const int64_t scoreRankBefore = stageScoreRank(call, user, stage.stageId);
    const int64_t best =
        call.store
            .integer("SELECT high_score FROM stage_clears WHERE user_id = ?1 AND stage_id = ?2",
                     {user, stage.stageId})
            .value_or(0);
    result.is_high_score = request.score > best;
    result.higher_score = std::max(best, request.score);
    if (endless)
        endSet(call, user, *towerOf(call, stage.stageId), stage.stageId, request.stage_id, !request.time_up,
               result.result_rank, result);
    else
        call.store.run(
            "INSERT INTO stage_clears (user_id, stage_id, clear_count, high_score, best_rank) VALUES (?1, "
            "?2, "
            "?3, ?4, ?5) "
            "ON CONFLICT (user_id, stage_id) DO UPDATE SET clear_count = ?3, high_score = ?4, "
            "best_rank = CASE WHEN best_rank = 0 OR ?5 < best_rank THEN ?5 ELSE best_rank END",
            {user, stage.stageId, clears + (request.time_up ? 0 : 1), result.higher_score,
             static_cast<int64_t>(result.result_rank)});

    // The stage's score ranking, by each account's best score on it.
    result.score_rank = stageScoreRank(call, user, stage.stageId);
    result.score_rank_delta = scoreRankBefore > 0 ? scoreRankBefore - result.score_rank : 0;
    // The weekly standing moves with the best scores; a rise in rank counts as a positive change.
    const Network::cRankingUserInfo standingAfter = standing(call, user);
    result.add_point = standingAfter.point - standingBefore.point;
    result.total_point = standingAfter.point;
    result.point_rank = standingAfter.rank;
    result.point_rank_delta = standingBefore.rank > 0 ? standingBefore.rank - standingAfter.rank : 0;
    // In a ranked event the points are the event's.
    recordEventResult(call, user, stage, request, result);
    // StageActions play that began in its event's term counts when the term ended during it; the result says
    // so.
    if (stage.category >= GM::eStageCategory::InfiniteTry && stage.category <= GM::eStageCategory::GetPoint)
        if (auto term = eventTerm(call, stage.stageId); term && term->end <= call.now)
            result.message_result_end.push_back(kEndedDuringPlay);

    // The exchange counter's points: a won quest brings a few, and a point-collection stage what it
    // scored (counted above); the other events keep their points to their boards.
    if (!request.time_up && stage.category < GM::eStageCategory::InfiniteTry)
        awardEventPoints(call, user, pointEvent(call), pointsPerClear(call));
    if (!request.time_up) {
        countStageClear(call, user, stage, request);
        const auto released = clearAdventureStage(call, user, stage);
        if (stage.category == GM::eStageCategory::Regular)
            for (bool flag : released) result.adventure_release_state.push_back(flag);
    }

    const Network::cUserInfo before = userInfo(call, user);
    result.unit_exp_info = addUnitExp(call, user, play.partyId, unitExpEach(stage));
    addUserExp(call, user, stage.userExp);
    payContinues(call, user, play);
    call.store.run("DELETE FROM plays WHERE user_id = ?1", {user});
    const Network::cUserInfo info = userInfo(call, user);
    // The user's experience before and after, with the share of the level reached, and what each
    // level on the way brings.
    auto rate = [](const Network::cUserInfo& u) {
        const int64_t span = u.next_level_exp - u.current_level_exp;
        return span > 0 ? static_cast<float>(u.exp - u.current_level_exp) / static_cast<float>(span) : 0.f;
    };
    auto& exp = result.user_exp_info;
    exp.before_level = before.level;
    exp.before_exp = before.exp;
    exp.before_exp_rate = rate(before);
    exp.level = info.level;
    exp.exp = info.exp;
    exp.exp_rate = rate(info);
    for (int64_t level = before.level; level <= info.level; ++level) {
        const GM::sUserExpData& row = call.master.userLevel(level);
        Network::cUserExpInfo step;
        step.level = level;
        step.stamina = row.stamina;
        step.party_cost = row.partyCost;
        result.user_exp_param.push_back(step);
    }
    result.user_level = info.level;
    result.user_exp = static_cast<int32_t>(info.exp);
    result.user_stamina = static_cast<int32_t>(staminaInfo(call, user).stamina);
    call.store.run(
        "INSERT INTO ended_plays (user_id, stage_id, score, reply) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (user_id) DO UPDATE SET stage_id = ?2, score = ?3, reply = ?4",
        {user, request.stage_id, request.score, toJson(result).dump()});
    return result;
}

// When a stage outside the adventure stops being open (or stopped): its term's end, or now when it
// is closed and has none. Adventure stages never close.
std::string stageLimitText(Call& call, int64_t user, const GM::cStageBaseData& stage) {
    if (stage.category == GM::eStageCategory::Regular || stage.category == GM::eStageCategory::Test)
        return "9999-12-31 23:59:59";
    if (auto until = stageOpenUntil(call, user, stage)) return call.timeText(*until);
    if (auto term = eventTerm(call, stage.stageId); term && term->end <= call.now)
        return call.timeText(term->end);
    return call.nowText();
}

Network::cStageSimpleInfo simpleInfo(Call& call, int64_t user, const GM::cStageBaseData& stage) {
    Network::cStageSimpleInfo info;
    info.stage_id = stage.stageId;
    const GM::eResultRank best = bestRank(call, user, stage.stageId);
    if (best != GM::eResultRank::Max) info.result_rank = best;
    info.stamina = stage.stamina;
    info.stamina_cleared = stage.staminaCleared;
    return info;
}

// The daily quests: every daily stage with its days, and each day's release.
Network::cDailyStageList dailyStageList(Call& call, int64_t user) {
    Network::cDailyStageList list;
    auto term = eventTerm(call, static_cast<int64_t>(GM::eStageCategory::Daily) * kStageCategoryStep);
    for (const auto& row : call.master.stages.daily) {
        const GM::cStageBaseData* stage = call.master.stage(row.stageId);
        if (!stage) continue;
        Network::cDailyStageInfo entry;
        static_cast<Network::cStageSimpleInfo&>(entry) = simpleInfo(call, user, *stage);
        entry.day_of_week_flag = static_cast<int32_t>(row.dayOfWeekFlag);
        if (term) {
            entry.start_date = call.timeText(term->start);
            entry.end_date = call.timeText(term->end - 1);
        }
        list.daily_stage_list.push_back(entry);
    }
    // Today is open to its end; a released day to the end of its release.
    const int today = dayOfWeek(call);
    for (int day = 0; day < 7; ++day) {
        Network::cReleaseDailyQuestInfo release;
        if (day == today) {
            release.start_date = call.timeText(call.dayStart());
            release.end_date = call.timeText(nextMidnight(call));
        } else if (auto end = dailyReleaseEnd(call, user, day)) {
            release.start_date = call.nowText();
            release.end_date = call.timeText(*end);
        }
        list.release_day_of_week.push_back(release);
    }
    // StageActions release bought in the last minutes of a day would be over at once: none then until
    // midnight.
    list.next_maintenance_timestamp = call.timeText(nextMidnight(call));
    list.is_able_release = nextMidnight(call) - call.now > kLastReleaseSeconds;
    return list;
}

// The time-limited stages open now, of one event (its category and chapter), or of every event for an
// id that names none.
Network::cDailyStageList guerrillaStageList(Call& call, int64_t user, int64_t eventId) {
    Network::cDailyStageList list;
    const bool oneEvent = categoryOf(eventId) == static_cast<int64_t>(GM::eStageCategory::Hours);
    for (const auto& stage : call.master.stages.stage) {
        if (stage.category != GM::eStageCategory::Hours) continue;
        if (oneEvent && eventIdOf(stage.stageId) != eventIdOf(eventId)) continue;
        auto opening = hourOpening(call, stage.stageId);
        if (!opening) continue;
        Network::cHourStageInfo entry;
        static_cast<Network::cStageSimpleInfo&>(entry) = simpleInfo(call, user, stage);
        entry.start_date = calendarText(call, opening->row->_startDate);
        entry.end_date = calendarText(call, opening->row->_endDate);
        entry.start_time = call.timeText(opening->start);
        entry.end_time = call.timeText(opening->end);
        list.hour_stage_list.push_back(entry);
    }
    return list;
}

// The highest floor reached in an endless-floor event, its clears in a boss event: the number a
// category's button shows.
int64_t categoryValue(Call& call, int64_t user, const EventTerm& term) {
    switch (term.category) {
        case GM::eStageCategory::InfiniteTry:
            if (auto tower = towerOf(call, term.eventId())) return floorReached(call, user, *tower);
            return 0;
        case GM::eStageCategory::Punitive:
            return call.store
                .integer(
                    "SELECT coalesce(sum(clear_count), 0) FROM stage_clears WHERE user_id = ?1 AND stage_id "
                    "> ?2 "
                    "AND stage_id < ?3",
                    {user, term.eventId(), term.eventId() + kStageChapterStep})
                .value_or(0);
        case GM::eStageCategory::Ranking:
            return eventStanding(call, user, term.eventId(), 0, Board::Point).rank;
        case GM::eStageCategory::GetPoint:
            // The points held, as the event's own screen shows them: won stages outside the event
            // add theirs too, and the exchange counter spends them.
            return eventPoints(call, user, term.eventId());
        default:
            return 0;
    }
}

// The quest categories open now: the adventure, the daily quests, each time-limited event with a
// stage open, and each event in its term. Events are numbered by their chapter in the titles; the
// boss and point-collection events show their banner from the stage banners, by event id, the
// others the quest banner of their category.
Network::cOpenStageCategoryList openCategories(Call& call, int64_t user) {
    using C = GM::eStageCategory;
    Network::cOpenStageCategoryList list;
    Network::cOpenStageCategoryInfo adventure;
    adventure.stage_category = C::Regular;
    adventure.open_count = 1;
    adventure.banner_id = static_cast<int64_t>(C::Regular);
    adventure.value = adventureClearRate(call, user);
    list.category_list.push_back(adventure);

    auto dailyTerm = eventTerm(call, static_cast<int64_t>(C::Daily) * kStageCategoryStep);
    if (!call.master.stages.daily.empty() && (!dailyTerm || dailyTerm->openAt(call.now))) {
        Network::cOpenStageCategoryInfo daily;
        daily.stage_category = C::Daily;
        daily.open_count = static_cast<int32_t>(call.master.stages.daily.size());
        daily.banner_id = static_cast<int64_t>(C::Daily);
        list.category_list.push_back(daily);
    }

    for (const auto& term : openEvents(call, C::Hours)) {
        Network::cDailyStageList open = guerrillaStageList(call, user, term.eventId());
        if (open.hour_stage_list.empty()) continue;
        Network::cOpenStageCategoryInfo hours;
        hours.stage_category = C::Hours;
        hours.open_count = static_cast<int32_t>(open.hour_stage_list.size());
        for (const auto& entry : open.hour_stage_list)
            hours.limit_date = std::max(hours.limit_date, entry.end_time);
        hours.end_date = call.timeText(term.end - 1);
        hours.event_id = term.eventId();
        hours.banner_id = static_cast<int64_t>(C::Hours);
        list.category_list.push_back(hours);
    }

    for (C category : {C::InfiniteTry, C::Punitive, C::Ranking, C::TimeAttack, C::Ranking2, C::GetPoint})
        for (const auto& term : openEvents(call, category)) {
            Network::cOpenStageCategoryInfo event;
            event.stage_category = category;
            event.open_count = 1;
            event.limit_date = call.timeText(term.end);
            event.end_date = call.timeText(term.end - 1);
            event.event_id = term.chapter;
            event.banner_id = category == C::Punitive || category == C::GetPoint
                                  ? term.eventId()
                                  : static_cast<int64_t>(category);
            event.value = categoryValue(call, user, term);
            list.category_list.push_back(event);
        }
    return list;
}

}  // namespace

// StageActions stage's data as a stage start answers it, for the stage editor's test battles, which play no
// account: no party, no stamina, no clears counted.
Network::cStartStageResponse testStageReply(Call& call, int64_t stageId) {
    return startReply(call, 0, stageOf(call, stageId), Network::cStartStageParameter());
}

// The stages whose drops or treasures hold the item, in the stage table's order; a point-ranking
// stage carries the boss levels its events play it at, a daily stage its weekdays.
static Network::cItemDropStageList itemDropStages(const Master& master, GM::eItemCategory category,
                                                  int64_t itemId) {
    auto drops = [&](int64_t dropId) {
        for (const auto& row : master.stages.drop)
            if (row.dropId == dropId && row.item.category == category && row.item.id == itemId) return true;
        for (const auto& row : master.stages.treasure)
            if (row.dropId == dropId && row.item.category == category && row.item.id == itemId) return true;
        return false;
    };
    Network::cItemDropStageList list;
    for (const auto& stage : master.stages.stage) {
        if (stage.dropId == 0 || !drops(stage.dropId)) continue;
        Network::cItemDropStageInfo info;
        info.stage_id = stage.stageId;
        for (const auto& row : master.stages.daily)
            if (row.stageId == stage.stageId)
                info.day_of_week_flag |= static_cast<int32_t>(row.dayOfWeekFlag);
        for (const auto& row : master.stages.ranking)
            if (row.stageId == stage.stageId) info.boss_level.push_back(row.bossLevel);
        list.stage_list.push_back(std::move(info));
    }
    return list;
}

void addStageActions(Router& router) {
    router.on(StageActions::getOpenStageCategory, Access::Session,
              [](Call& call, const Network::cGetStageInfoParameter& request) {
                  return openCategories(call, call.user(request.user_id));
              });

    router.on(StageActions::getItemDropStageList, Access::Session,
              [](Call& call, const Network::cGetItemDropStageParam& request) {
                  call.user(request.user_id);
                  return itemDropStages(call.master, request.item_category, request.item_id);
              });

    router.on(StageActions::getStageList, Access::Session,
              [](Call& call, const Network::cGetStageInfoParameter& request) {
                  const int64_t user = call.user(request.user_id);
                  if (request.stage_category != GM::eStageCategory::Regular)
                      refuse(cErrorCode::Error_InvalidParams);
                  return adventureStageList(call, user);
              });

    // StageActions stage outside the adventure is answered also once its term is over, with the end that has
    // passed, so that the result screen can tell it is over.
    router.on(StageActions::getStageInfo, Access::Session,
              [](Call& call, const Network::cGetStageInfoParameter& request) {
                  const int64_t user = call.user(request.user_id);
                  const GM::cStageBaseData& stage = openStageOf(call, user, request.stage_id);
                  Network::cStageInfo info;
                  static_cast<GM::cStageBaseData&>(info) = stage;
                  for (const auto& condition : call.master.stages.condition)
                      if (condition.stageId == stage.stageId) info.condition.push_back(condition);
                  const GM::eResultRank best = bestRank(call, user, stage.stageId);
                  if (best != GM::eResultRank::Max) info.result_rank = best;
                  info.high_score =
                      call.store
                          .integer("SELECT high_score FROM stage_clears WHERE user_id = ?1 AND stage_id = ?2",
                                   {user, stage.stageId})
                          .value_or(0);
                  info.limit_date = stageLimitText(call, user, stage);
                  // The stages of a score event have a score ranking of their own.
                  info.open_ranking = stage.category == GM::eStageCategory::Ranking2;
                  return info;
              });

    // StageActions stage's score ranking: the board of a score event's stage, best first; any other stage has
    // no rankers.
    router.on(StageActions::getScoreRanking, Access::Session,
              [](Call& call, const Network::cGetScoreRankingParam& request) {
                  const int64_t user = call.user(request.user_id);
                  Network::cRankingUserList list;
                  const bool scored =
                      request.stage_category == GM::eStageCategory::Ranking2 &&
                      categoryOf(request.stage_id) == static_cast<int64_t>(GM::eStageCategory::Ranking2) &&
                      eventTerm(call, eventIdOf(request.stage_id)).has_value();
                  if (!scored) {
                      list.user_info = unrankedEntry(call, user);
                      return list;
                  }
                  list.user_info = ownEntry(call, request.stage_id, 0, Board::Score, user);
                  list.ranking = boardRanking(call, request.stage_id, 0, Board::Score, user);
                  return list;
              });

    router.on(StageActions::getDailyStageList, Access::Session,
              [](Call& call, const Network::cGetStageInfoParameter& request) {
                  return dailyStageList(call, call.user(request.user_id));
              });

    router.on(StageActions::getGuerrillaStageList, Access::Session,
              [](Call& call, const Network::cGetStageInfoParameter& request) {
                  return guerrillaStageList(call, call.user(request.user_id), request.stage_id);
              });

    // Releasing a day of the daily quests for gems: open to the end of today.
    router.on(
        StageActions::releaseDailyStage, Access::Session,
        [](Call& call, const Network::cReleaseDailyStageParameter& request) {
            const int64_t user = call.user(request.user_id);
            if (request.day_of_week < 0 || request.day_of_week > 6) refuse(cErrorCode::Error_InvalidParams);
            Network::cDailyStageList list = dailyStageList(call, user);
            if (!list.is_able_release) {
                // Nothing is taken; the reply tells when a release can be bought again.
                list.daily_stage_list.clear();
                return list;
            }
            if (openDailyDays(call, user) & (1 << request.day_of_week))
                refuse(cErrorCode::Error_NotAbleReleaseDaily);
            const int64_t price = call.master.settings.cost.openDailyStage;
            const Network::cGemInfo gems = gemInfo(call, user);
            if (gems.gem_free + gems.gem_charge < price) refuse(cErrorCode::Error_GemNotWorth);
            spendGems(call, user, price);
            call.store.run(
                "INSERT INTO daily_releases (user_id, day_of_week, start_time, end_time) VALUES (?1, ?2, ?3, "
                "?4) ON CONFLICT (user_id, day_of_week) DO UPDATE SET start_time = ?3, end_time = ?4",
                {user, static_cast<int64_t>(request.day_of_week), call.now, nextMidnight(call)});
            return dailyStageList(call, user);
        });

    // What a stage drops and gives is told for a stage not reached yet too: the workshop's list of
    // where a material drops opens the sortie window of any such stage, which asks for it. Only the
    // start is held back.
    router.on(StageActions::getStageDropRewardList, Access::Session,
              [](Call& call, const Network::cStartStageParameter& request) {
                  const int64_t user = call.user(request.user_id);
                  const GM::cStageBaseData& stage = stageOf(call, request.stage_id);
                  Network::cStageDropRewardInfo info;
                  info.drop_list = dropList(call.master, stage.dropId);
                  info.reward_list = rewardRows(call, user, stage);
                  return info;
              });

    router.on(StageActions::startStage, Access::Session,
              [](Call& call, const Network::cStartStageParameter& request) {
                  const int64_t user = call.user(request.user_id);
                  const GM::cStageBaseData& stage = openStageOf(call, user, request.stage_id);
                  checkStageOpen(call, user, stage);
                  checkParty(call, user, request.party_id);
                  checkStageRequirements(call, user, stage, request.party_id);
                  takeSupportItems(call, user, request.consume_item_list);
                  spendEventKeys(call, user, stage);
                  beginPlay(call, user, stage, request.party_id);
                  return startReply(call, user, stage, request);
              });

    // StageActions continue keeps the play going. Its coins are owed, not taken: the continue window shows
    // the user's coins less what the continues so far cost, so the coins stay put until the play ends.
    router.on(StageActions::continueStage, Access::Session,
              [](Call& call, const Network::cStartStageParameter& request) {
                  const int64_t user = call.user(request.user_id);
                  const Play play = playOf(call, user, request.stage_id);
                  if (coinInfo(call, user).coin < continueCost(call, play.continues + 1))
                      refuse(cErrorCode::Error_CoinNotWorth);
                  call.store.run("UPDATE plays SET continue_count = ?1 WHERE user_id = ?2",
                                 {play.continues + 1, user});
                  Network::cContinueStageResponse reply;
                  reply.continue_count = static_cast<int32_t>(play.continues + 1);
                  return reply;
              });

    // StageActions retry pays the stage's stamina again and starts the play over.
    router.on(StageActions::retryStage, Access::Session,
              [](Call& call, const Network::cStartStageParameter& request) {
                  const int64_t user = call.user(request.user_id);
                  const Play play = playOf(call, user, request.stage_id);
                  const GM::cStageBaseData& stage = stageOf(call, play.stageId);
                  checkStageOpen(call, user, stage);
                  spendEventKeys(call, user, stage);
                  payContinues(call, user, play);
                  beginPlay(call, user, stage, play.partyId);
                  return userInfo(call, user);
              });

    router.on(StageActions::retireStage, Access::Session,
              [](Call& call, const Network::cStartStageParameter& request) {
                  const int64_t user = call.user(request.user_id);
                  payContinues(call, user, playOf(call, user, request.stage_id));
                  call.store.run("DELETE FROM plays WHERE user_id = ?1", {user});
                  return userInfo(call, user);
              });

    router.on(StageActions::endStage, Access::Session,
              [](Call& call, const Network::cEndStageParameter& request) {
                  return endPlay(call, call.user(request.user_id), request);
              });

    // The further pieces of the play record carry the whole end record again; only the record is
    // taken, nothing is granted a second time.
    router.on(StageActions::sendCheckData, Access::Session,
              [](Call& call, const Network::cEndStageParameter& request) {
                  call.user(request.user_id);
                  stageOf(call, request.stage_id);
                  if (request.play_info_index < 1 || request.play_info_index >= request.play_info_count ||
                      request.play_info.empty())
                      refuse(cErrorCode::Error_InvalidParams);
              });
}

}  // namespace Braxo::Local
