/*
 * Turns the server's boss record into the battle's master-data form, part by part, with the total
 * life worked out here.
 */
#include "server/records/battle_params.h"

namespace Braxo::Network {

GM::cBossPartParam cBossPartParam::convert() const {
    GM::cBossPartParam out;
    out.attack = attack;
    out.life = life;
    out.coin = static_cast<int32_t>(coin);
    out.option = option;
    out.atkRate = attack_rate;
    out.score = score;
    return out;
}

// Parts of 100 and 250 life give 350; no parts give 0.
int64_t cBossParam::getLifeSum() const {
    int64_t sum = 0;
    for (const auto& p : part) sum += p.life;
    return sum;
}

std::shared_ptr<GM::cBossParam> cBossParam::convert() const {
    auto out = std::make_shared<GM::cBossParam>(GM::eBossId::Boss_0001, 1);
    out->id = static_cast<GM::eBossId>(boss_id);
    out->element = element;
    out->level = level;
    out->lifeSum = getLifeSum();
    // Drops the starting kind's own parts, so just the server's remain.
    out->part.clear();
    out->part.reserve(part.size());
    for (const auto& p : part) out->part.push_back(p.convert());
    return out;
}

}  // namespace Braxo::Network
