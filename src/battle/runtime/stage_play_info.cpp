/*
 * Records the events and participants of a battle in one shared instance and cuts the record into
 * compressed JSON pieces for the server. Events go through append, which puts four common values
 * in front of the event's own. The Regist methods fill the three tables and skip what is already
 * there. At the stage end SetStagePlayInfo copies the tables and piece 0, and getDividePlayInfo
 * yields the later pieces. Pieces are cut from the live log on each call, so the log has to stay
 * unchanged from the first piece to the last.
 */
#include "battle/runtime/stage_play_info.h"

#include <algorithm>

#include "battle/party/player_man.h"
#include "core/debug.h"
#include "engine/base/deflate.h"
#include "engine/base/json.h"
#include "server/global_value.h"
#include "server/server_time.h"

namespace Braxo::View {

namespace {
// Gives 0 without a party manager, so a score can still be logged when there is no party.
float hpRate() {
    auto party = Play::mbPlayerMan::Instance();
    return party ? party->HP_Rate() : 0.f;
}
}  // namespace

cStagePlayInfo::cStagePlayInfo() {
    // Room is taken once, so logging during play does not reallocate until the log passes this
    // size.
    m_playInfo.reserve(ReservedEntries);
    m_enemy.reserve(32);
    m_boss.reserve(4);
    m_unit.reserve(4);
}

cStagePlayInfo& cStagePlayInfo::instance() {
    static cStagePlayInfo s_instance;
    return s_instance;
}

void cStagePlayInfo::Reset() {
    auto& self = instance();
    // clear() keeps the capacity, so the room reserved by the constructor serves the next play
    // too.
    self.m_playInfo.clear();
    self.m_enemy.clear();
    self.m_boss.clear();
    self.m_unit.clear();
}

void cStagePlayInfo::append(eGetScoreState state, float amount, std::initializer_list<float> rest) {
    Entry entry;
    entry.param[0] = static_cast<float>(Sys::cGlobalValue::instance().getStageId());
    entry.param[1] = static_cast<float>(static_cast<int>(state));
    entry.param[2] = amount;
    entry.param[3] = static_cast<float>(Sys::mbServerTimeManager::getDateTime());
    // The event's own values start at index 4, and those beyond MaxParam are dropped. GetScore
    // passes six, which makes 4 + 6 = 10 and fills the entry exactly.
    entry.count = DefaultParam;
    for (float value : rest)
        if (entry.count < MaxParam) entry.param[entry.count++] = value;
    m_playInfo.push_back(entry);
}

void cStagePlayInfo::GetScore(eGetScoreState state, int64_t score, int64_t defScore, float elem, float bonus,
                              int combo, int playerIndex) {
    // The order of these values is the format of the entry: pieceText writes them by position,
    // without names.
    instance().append(state, static_cast<float>(score),
                      {elem, bonus, static_cast<float>(defScore), static_cast<float>(combo),
                       static_cast<float>(playerIndex), hpRate()});
}

void cStagePlayInfo::GetCombo(eGetComboState state, int count) {
    // The kind slot gets the plain number of the combo kind; nothing in the entry tells which enum
    // it came from.
    instance().append(static_cast<eGetScoreState>(state), static_cast<float>(count), {});
}

void cStagePlayInfo::defeat(eGetScoreState state, int playerIndex, int id, int64_t damage, int monsterGimmick,
                            int stageGimmick, int attackType) {
    instance().append(
        state, static_cast<float>(damage),
        {static_cast<float>(playerIndex), static_cast<float>(id), static_cast<float>(monsterGimmick),
         static_cast<float>(stageGimmick), static_cast<float>(attackType)});
}

void cStagePlayInfo::DefeatEnemy(int playerIndex, int enemyId, int64_t damage, int monsterGimmick,
                                 int stageGimmick, int attackType) {
    defeat(eGetScoreState::DefeatEnemy, playerIndex, enemyId, damage, monsterGimmick, stageGimmick,
           attackType);
}

void cStagePlayInfo::DefeatBoss(int playerIndex, int bossId, int64_t damage, int monsterGimmick,
                                int stageGimmick, int attackType) {
    defeat(eGetScoreState::DefeatBoss, playerIndex, bossId, damage, monsterGimmick, stageGimmick, attackType);
}

void cStagePlayInfo::DefeatGimmick(int playerIndex, int gimmickId, int64_t damage, int /*monsterGimmick*/,
                                   int stageGimmick, int attackType) {
    // A map gimmick is never a monster gimmick.
    defeat(eGetScoreState::DefeatGimmick, playerIndex, gimmickId, damage, 0, stageGimmick, attackType);
}

void cStagePlayInfo::GetPoint(int itemId, int64_t point) {
    instance().append(eGetScoreState::GetPoint, static_cast<float>(point), {static_cast<float>(itemId)});
}

void cStagePlayInfo::RegistEnemy(const Network::cStagePlayEnemy* enemy) {
    if (!enemy) return;
    auto& list = instance().m_enemy;
    // The first entry for an id and level is kept; a later one with other figures is ignored.
    bool known = std::any_of(list.begin(), list.end(), [&](const Network::cStagePlayEnemy& e) {
        return e.id == enemy->id && e.level == enemy->level;
    });
    if (!known) list.push_back(*enemy);
}

void cStagePlayInfo::RegistBossParts(const std::vector<Network::cStagePlayEnemy>& parts) {
    auto& list = instance().m_boss;
    for (const auto& part : parts) {
        // The search covers the list as it grows, so repeats within parts are dropped as well.
        bool known = std::any_of(list.begin(), list.end(), [&](const Network::cStagePlayEnemy& e) {
            return e.id == part.id && e.level == part.level && e.part == part.part;
        });
        if (!known) list.push_back(part);
    }
}

void cStagePlayInfo::RegistBoss(const GM::cBossParam* boss) {
    if (!boss || boss->part.empty()) return;
    std::vector<Network::cStagePlayEnemy> parts;
    parts.reserve(boss->part.size());
    for (size_t i = 0; i < boss->part.size(); ++i) {
        const GM::cBossPartParam& part = boss->part[i];
        Network::cStagePlayEnemy entry;
        entry.id = static_cast<int32_t>(boss->id);
        entry.element = static_cast<int32_t>(boss->element);
        entry.family = static_cast<int32_t>(boss->family);
        entry.level = boss->level;
        entry.attack = part.attack;
        entry.life = part.life;
        entry.coin = part.coin;
        entry.score = part.score;
        // A boss of three parts gives 1, 2 and 3. Id and level are the same for all of them, so
        // this number is what keeps RegistBossParts from dropping the second and third.
        entry.part = static_cast<int32_t>(i) + 1;
        parts.push_back(entry);
    }
    RegistBossParts(parts);
}

void cStagePlayInfo::RegistUnit(const Network::cStagePlayUnit* unit) {
    if (!unit) return;
    auto& list = instance().m_unit;
    bool known = std::any_of(list.begin(), list.end(),
                             [&](const Network::cStagePlayUnit& u) { return u.id == unit->id; });
    if (!known) list.push_back(*unit);
}

int cStagePlayInfo::calculateSendCount() {
    int size = Sys::cGlobalValue::instance().checkDataSize;
    // Without a positive piece size the whole log is one piece, as in pieceText.
    if (size <= 0) return 1;
    size_t n = instance().m_playInfo.size();
    // Rounds up: with a size of 1000, 2500 entries give 3499 / 1000 = 3 and 2000 entries give 2999
    // / 1000 = 2. An empty log gives 0.
    return static_cast<int>((n + size - 1) / size);
}

std::string cStagePlayInfo::pieceText(int index) {
    const auto& log = instance().m_playInfo;
    int size = Sys::cGlobalValue::instance().checkDataSize;
    size_t begin = 0, end = log.size();
    if (size > 0) {
        // With a size of 1000 and 2500 entries, index 2 covers 2000 up to 2500. Index 3 is clamped
        // to an empty range, and a negative index counts as 0.
        begin = std::min(log.size(), static_cast<size_t>(std::max(index, 0)) * static_cast<size_t>(size));
        end = std::min(log.size(), begin + static_cast<size_t>(size));
    }
    Sys::cDebug::Log("send play_info : " + std::to_string(end - begin));
    Json list = Json::array();
    for (size_t i = begin; i < end; ++i) {
        Json param = Json::array();
        for (int k = 0; k < log[i].count; ++k) param.push(Json(log[i].param[k]));
        Json entry = Json::object();
        entry.set("param", std::move(param));
        list.push(std::move(entry));
    }
    Json body = Json::object();
    body.set("list", std::move(list));
    return body.dump();
}

Bytes cStagePlayInfo::getDividePlayInfo(int index) {
    // The span below only points into this string, so it has to live until the compression is
    // done.
    std::string text = pieceText(index);
    return deflateRaw(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 9);
}

void cStagePlayInfo::SetStagePlayInfo(Network::cEndStageParameter& param) {
    auto& self = instance();
    param.play_info_index = 0;
    param.play_info_count = calculateSendCount();
    Bytes piece = getDividePlayInfo(0);
    param.play_info.assign(piece.begin(), piece.end());
    // The tables are copied and nothing is cleared, because the later pieces are still to be cut
    // from the log.
    param.enemy_param = self.m_enemy;
    param.boss_param = self.m_boss;
    param.unit_param = self.m_unit;
}

}  // namespace Braxo::View
