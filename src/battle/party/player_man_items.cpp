// Coins, orbs and event items picked up, the orb lotteries of every defeat, and the stage's drops and
// chest items: when one falls, how it is thrown and what its pick-up counts.
#include "battle/bullets/bullet_bundle_29.h"
#include "battle/bullets/bullet_man.h"
#include "battle/effects/event_receivers.h"
#include "battle/hud/ui_man.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/player_man_scene.h"
#include "battle/runtime/entry_man.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

namespace {

constexpr int kRareRarity = 4;  // rarity from which an item is rare
// With this many seconds or fewer left, no new effect is made for a unit that has just come in.
constexpr float kBerserkFollowMargin = 0.1f;

using Item = GM::eTreasureItem;

void playSe(Sys::eSeId id) {
    Sys::cSe::PlayOneShot(id);
}

// A rare item shows its rare decoration; its item controller decides that on its first frame.
void showRare(const Ref<GameObject>& item) {
    if (!item) return;
    if (auto control = item->getComponentInChildren<Eff_ItemControl>(true)) control->_rareActive = true;
}

// The item launch index and scatter entry of an event item, or -1 when none is launched.
std::pair<int, int> eventItemLaunch(int64_t k) {
    // Items 1 to 3 launch at 30, 29 and 28. From 4 on, each group of three also counts down within
    // itself: 4, 5 and 6 give 34, 33 and 32, and 7 begins the next group at 37.
    if (k <= 0) return {-1, 0};
    if (k <= 3) return {static_cast<int>(31 - k), static_cast<int>(k - 1)};
    const int s = static_cast<int>((k - 4) % 3);
    return {static_cast<int>(k + 30 - 2 * s), s};
}

}  // namespace

// The life argument is used only by the two coin ids, where it is the number of coins. Timed orbs
// set counters that onUpdate runs down.
void mbPlayerMan::GetItem(int itemId, int life) {
    auto* hud = mbUIMan::Instance();
    switch (itemId) {
        case 0:
        case 13:
            if (hud) hud->AddCoin(life);
            AddCoinPassiveSkillEffect(life);
            playSe(Sys::eSeId::UI_BTL_coin_get);
            break;
        case 1: {
            playSe(Sys::eSeId::UI_BTL_life_get);
            CheckNutritionalFortification();
            healFromLifeOrb();
            if (hud) hud->GenOrbGet(Item::LifeOrb);
            break;
        }
        case 2: {
            playSe(Sys::eSeId::UI_BTL_power_get);
            // The accessory adds seconds to the base time. The counter is set rather than added
            // to, so a second orb restarts the time instead of extending it.
            const float t = POWER_ORB_TIME +
                            GetAccessoryEffectRate(GM::eAccessoryEffect::PowOrbEffectTimeAdd, m_PlayIndex) *
                                ETC->UNIT_ACCESSORY_TIME_RATE;
            if (hud) hud->GenCoolDown(t);
            m_PowerOrbCounter = t;
            if (hud) hud->GenOrbGet(Item::PowerOrb);
            break;
        }
        case 6:
            // While berserk is running, a new orb only refills the counter. The routine already in
            // progress reads it and goes on; starting another would put a second effect on the
            // unit.
            if (m_BerserkOrbCounter > 0) {
                m_BerserkOrbCounter = ETC->BERSERK_EFFECT_TIME;
                break;
            }
            if (hud) hud->GenBerserkOrb(ETC->BERSERK_EFFECT_TIME);
            // The counter must be set before the routine starts, since BerserkAction ends as soon
            // as it finds it at 0.
            m_BerserkOrbCounter = ETC->BERSERK_EFFECT_TIME;
            startRoutine(BerserkAction());
            break;
        case 7:
            // As with berserk, a refill is enough: onUpdate keeps clearing bullets while the
            // counter is above 0, and the effect is not shown again.
            if (m_VanishOrbCounter > 0) {
                m_VanishOrbCounter = ETC->VANISH_EFFECT_TIME;
                break;
            }
            if (hud) hud->GenVanishOrb(ETC->VANISH_EFFECT_TIME);
            m_VanishOrbCounter = ETC->VANISH_EFFECT_TIME;
            startRoutine(VanishAction());
            break;
        case 8:
            playSe(Sys::eSeId::UI_BTL_orb_get_bombrefresh);
            if (hud) {
                hud->PartialChargeBomb(1);
                hud->GenOrbGet(Item::BombCharge);
            }
            break;
        case 9:
            if (hud) hud->GenTimeStopOrb(ETC->TIME_STOP_EFFECT_TIME);
            m_TimeStopOrbCounter = ETC->TIME_STOP_EFFECT_TIME;
            playSe(Sys::eSeId::UI_BTL_orb_get_timestop);
            if (hud) hud->GenOrbGet(Item::TimeStop);
            break;
        case 10:
        case 11:
        case 12:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 19: {
            // Each group of three ids counts its event items downwards: 10 to 12 are items 3 to 1.
            const int group = itemId <= 12 ? 0 : (itemId - 14) / 3 + 1;
            const int first = itemId <= 12 ? 10 : 14 + 3 * (group - 1);
            const int item = 3 * group + 3 - (itemId - first);
            if (hud) hud->GenEventItemGet(static_cast<GM::eEventItem>(item));
            break;
        }
        default:
            break;
    }
}

void mbPlayerMan::healFromLifeOrb() {
    if (!m_Param) return;
    // The accessory rate is a percentage, the custom skill rate already a fraction: 20 and 0.1
    // make a boost of 1.3.
    const float boost = 1.0f +
                        0.01f * GetAccessoryEffectRate(GM::eAccessoryEffect::LifeOrbHealAdd, m_PlayIndex) +
                        GetCustomSkillRate(GM::eCustomSkillType::LifeOrab, m_PlayIndex);
    const int64_t base = toLong(LIFE_ORB_HEAL * boost * static_cast<float>(m_Param->boostLife));
    const float r = GetPassiveSkillRate(GM::ePassiveSkill::LifeOrbStrengthening, -1);
    // The passive skill takes its share from the boosted heal: a base of 200 at a rate of 15 adds
    // 30. PlayerHeal then puts its own bonuses on top of the sum.
    const int64_t bonus = r > 0 ? toLong(r * static_cast<float>(base) * 0.01f) : 0;
    HealEffect(1 << m_PlayIndex);
    PlayerHeal(base + bonus, -1);
}

// Keeps the berserk effect on whichever unit is on the field for as long as m_BerserkOrbCounter
// lasts. The counter itself is lowered in onUpdate; this routine only reads it.
Routine mbPlayerMan::BerserkAction() {
    playSe(Sys::eSeId::UI_BTL_orb_get_berserk);
    if (auto* hud = mbUIMan::Instance()) hud->GenOrbGet(Item::Berserk);
    auto* spawn = mbEntryMan::Instance();
    if (!spawn || !spawn->OrbBerserkOrg()) co_return;
    // Returns the slot the new effect was made for, so that the loop can notice a change of unit.
    auto make = [this, spawn] {
        m_BerserkObj = PartyScene::spawnAt(spawn->OrbBerserkOrg(), PlayerObj());
        return m_PlayIndex;
    };
    int owner = make();
    while (true) {
        if (m_BerserkOrbCounter <= 0) {
            if (m_BerserkObj)
                for (auto& system : m_BerserkObj->getComponentsInChildren<ParticleSystem>(true))
                    system->emission().enabled = false;
            co_return;
        }
        // The index is range-checked before the record is read, and life comes from the record,
        // not from m_HP.
        const bool alive = m_PlayIndex >= 0 && m_PlayIndex < static_cast<int>(m_PlayerInfo.size()) &&
                           m_PlayerInfo[static_cast<size_t>(m_PlayIndex)]->hP != 0;
        if (!alive) {
            if (m_BerserkObj) destroy(m_BerserkObj);
            m_BerserkObj = {};
        } else if (m_PlayIndex != owner && m_BerserkOrbCounter > kBerserkFollowMargin) {
            // The old effect is removed before the new one is made, because m_BerserkObj holds
            // only one.
            if (m_BerserkObj) destroy(m_BerserkObj);
            owner = make();
        }
        co_await nextFrame();
    }
}

// Shows the pick-up and one effect at the unit's position. The clearing of bullets is done by
// onUpdate through the counter.
Routine mbPlayerMan::VanishAction() {
    playSe(Sys::eSeId::UI_BTL_orb_get_banish);
    if (auto* hud = mbUIMan::Instance()) hud->GenOrbGet(Item::Vanish);
    auto* spawn = mbEntryMan::Instance();
    auto* bullets = mbBulletMan::Instance();
    if (spawn && spawn->OrbVanishOrg()) {
        const Vector3 at = bullets ? bullets->m_PlayerPos : Vector3{};
        instantiate(*spawn->OrbVanishOrg(), at, Quaternion::identity());
    }
    co_await nextFrame();
}

// The count belongs to the caller and goes up with every call. A draw is made only when it reaches
// the reduced limit: 20 with a reduction of 25 becomes 15, so the fifteenth defeat draws.
bool mbPlayerMan::orbLottery(int& count, int every, float rate, GM::eAccessoryEffect rateBonus) {
    ++count;
    const float reduce = GetAccessoryEffectRate(GM::eAccessoryEffect::OrbDropCountReduce, m_PlayIndex);
    const int n = toInt((1.0f - 0.01f * reduce) * static_cast<float>(every));
    if (count < n) return false;
    // The count starts again whether the draw wins or loses.
    count = 0;
    const float u = Random::shared().value();
    // The accessory scales the chance instead of adding to it: a rate of 0.3 with a bonus of 50
    // becomes 0.45.
    return u < rate * (1.0f + 0.01f * GetAccessoryEffectRate(rateBonus, m_PlayIndex));
}

// Life and power orbs keep separate counts, so one lottery does not delay or reset the other.
bool mbPlayerMan::LotteryLifeOrb() {
    return orbLottery(m_DeadLifeOrbCount, LIFE_ORB_LOTTERY_COUNT, LIFE_ORB_LOTTERY_RATE,
                      GM::eAccessoryEffect::OrbDropRateAdd);
}

bool mbPlayerMan::LotteryPowerOrb() {
    return orbLottery(m_DeadPowerOrbCount, POWER_ORB_LOTTERY_COUNT, POWER_ORB_LOTTERY_RATE,
                      GM::eAccessoryEffect::EnemyPowOrbDropRateAdd);
}

// Sorts the drop entries that can still fall into those naming this enemy and those open to any
// source, decides for ordinary enemies whether this defeat drops anything, then picks one entry at
// random and throws it.
void mbPlayerMan::LotteryDropItem(Vector3 pos, int id, bool isBoss) {
    if (!m_DropList || m_DropList->empty() || !m_DropCount1) return;
    std::vector<int> matching, wildcard;
    for (size_t i = 0; i < m_DropList->size(); ++i) {
        const auto& entry = (*m_DropList)[i];
        // m_DropCount1 runs parallel to m_DropList. An entry that has reached its limit, or that
        // names no source, cannot fall.
        if ((*m_DropCount1)[i] >= entry.drop_limit || entry.drop_source_id.empty()) continue;
        bool match = false, wild = false;
        for (size_t k = 0; k < entry.drop_source_id.size(); ++k) {
            // A source without a boss flag counts as an ordinary enemy. Boss and ordinary sources
            // never mix, not even for the wildcard id 0.
            const bool boss =
                k < entry.is_drop_source_boss.size() && entry.is_drop_source_boss[k].value_or(false);
            if (boss != isBoss) continue;
            wild |= entry.drop_source_id[k] == 0;
            match |= entry.drop_source_id[k] == id;
        }
        if (match) matching.push_back(static_cast<int>(i));
        if (wild) wildcard.push_back(static_cast<int>(i));
    }

    // Bucket 0 is the shared one. An ordinary enemy uses the bucket of its own id only if an entry
    // names it and that bucket has drops planned.
    size_t bucket = 0;
    auto sums = [&](size_t b) { return m_DropSum && b < m_DropSum->size() ? (*m_DropSum)[b] : 0; };
    auto resetBucket = [&] {
        if (m_DeadDropItemCount && bucket < m_DeadDropItemCount->size()) (*m_DeadDropItemCount)[bucket] = 0;
    };
    if (!isBoss) {
        if (!matching.empty() && id >= 0 && sums(static_cast<size_t>(id)) >= 1)
            bucket = static_cast<size_t>(id);
        // This also guards the division below, which uses the bucket's sum.
        if (!m_DeadDropItemCount || bucket >= m_DeadDropItemCount->size() || sums(bucket) == 0) return;
        auto* spawn = mbEntryMan::Instance();
        const int enemies = spawn && bucket < spawn->EnemyCounts().size() ? spawn->EnemyCounts()[bucket] : 0;
        const int count = ++(*m_DeadDropItemCount)[bucket];
        // Spreads the planned drops over the expected enemies: 60 enemies, 3 drops and a frequency
        // of 1 give a draw at every 20th defeat.
        const int every = toInt(ETC->DROP_ITEM_LOTTERY_FREQUENCY * static_cast<float>(enemies) /
                                static_cast<float>(sums(bucket)));
        if (count < every) return;
        // A lost draw also clears the count, so the next chance comes only after another full run
        // of defeats. Bosses skip both the count and this chance.
        if (Random::shared().value() > ETC->DROP_ITEM_LOTTERY_PROBABILITY) {
            resetBucket();
            return;
        }
    }
    // Wildcard entries are considered only when no entry names this enemy.
    const std::vector<int>& candidates = matching.empty() ? wildcard : matching;
    if (candidates.empty()) {
        resetBucket();
        return;
    }
    const int chosen =
        candidates[static_cast<size_t>(Random::shared().range(0, static_cast<int>(candidates.size())))];
    startRoutine(DropItemAction(pos, chosen));
    // The limit counts items thrown, not items picked up, so one left lying on the field still
    // uses up its place.
    ++(*m_DropCount1)[static_cast<size_t>(chosen)];
    resetBucket();
}

Routine mbPlayerMan::DropItemAction(Vector3 dropPos, int idx) {
    if (!m_DropList || idx < 0 || idx >= static_cast<int>(m_DropList->size())) co_return;
    // The entry is copied because the routine waits below, and the list might change in the
    // meantime.
    const Network::cStageDropInfo entry = (*m_DropList)[static_cast<size_t>(idx)];
    const bool rare = static_cast<int>(entry.rarity) >= kRareRarity;
    auto* bullets = mbBulletMan::Instance();
    // Event items are launched as bullets of the ITEM type, with their sound at once; they skip
    // the wait and popSound.
    if (entry.item_category == GM::eItemCategory::EventItem) {
        const auto [launch, scatter] = eventItemLaunch(entry.item_id);
        if (launch < 0 || !bullets) co_return;
        (void)scatter;
        bullets->LaunchBullet(dropPos, launch, 0, 0, mbBulletMan::eBulletType::ITEM, 0, -1, 0, 0, 0);
        playSe(rare ? Sys::eSeId::UI_BTL_rare_pop : Sys::eSeId::UI_BTL_item_pop);
        co_return;
    }
    // Even a wait of 0 lets one frame pass before the item appears.
    if (ETC->DROP_ITEM_WAIT_TIME > 0)
        co_await seconds(ETC->DROP_ITEM_WAIT_TIME);
    else
        co_await nextFrame();
    // Fetched again, since the manager may have gone during the wait.
    bullets = mbBulletMan::Instance();
    if (!bullets) co_return;
    auto item = bullets->LaunchDropItem(dropPos, entry.item_category, entry.item_id, entry.rarity);
    if (rare) showRare(item);
    co_await popSound(item, rare);
}

// Throws a chest's item after a single frame, without the drop wait. Setting from_chest on it is
// what later makes GetDropItem count it in m_GotItem2 instead of m_GotItem1.
Routine mbPlayerMan::ChestAction(Vector3 dropPos, GM::eItemCategory item_category, int64_t item_id,
                                 GM::eRarity rarity) {
    co_await nextFrame();
    auto* bullets = mbBulletMan::Instance();
    if (!bullets) co_return;
    auto item = bullets->LaunchDropItem(dropPos, item_category, item_id, rarity);
    // Its pick-up counts among the chests' items.
    if (item)
        for (auto& drop : item->getComponentsInChildren<mbBulletBundle29>(true)) drop->from_chest = true;
    const bool rare = static_cast<int>(rarity) >= kRareRarity;
    if (rare) showRare(item);
    co_await popSound(item, rare);
}

// The pop is heard when the item's box has opened out, or after a set wait for items without one.
Routine mbPlayerMan::popSound(Ref<GameObject> item, bool rare) {
    Ref<GameObject> cube;
    if (item)
        for (auto& renderer : item->getComponentsInChildren<Renderer>(true))
            if (renderer->gameObject().name() == "Cube") {
                cube = renderer->object();
                break;
            }
    if (cube) {
        // Two frames pass before the scale of the box is first read.
        co_await nextFrame();
        co_await nextFrame();
        // The box counts as opened once its x scale is above 0.1. The wait also ends when the box
        // is gone, so the sound is not held back forever.
        co_await asLongAs([cube] { return cube && cube->transform().localScale().x <= 0.1f; });
    } else if (!rare) {
        co_await seconds(ETC->DROP_ITEM_WAIT_SE);
    } else if (auto control =
                   item ? item->getComponentInChildren<Eff_ItemControl>(true) : Ref<Eff_ItemControl>()) {
        // A rare item's own presentation tells when its sound comes.
        co_await asLongAs([control] { return control && !control->_rareSE; });
    }
    playSe(rare ? Sys::eSeId::UI_BTL_rare_pop : Sys::eSeId::UI_BTL_item_pop);
}

// Counts a pick-up in the list for its origin, then plays the sound and shows it on the HUD. An
// item not found in the list is still heard and shown, but not counted.
void mbPlayerMan::GetDropItem(GM::eItemCategory item_category, int64_t item_id, bool from_chest) {
    auto& list = from_chest ? m_GotItem2 : m_GotItem1;
    auto* hud = mbUIMan::Instance();
    if (list) {
        for (auto& slot : *list) {
            // Filled slots stand at the front, so the first empty one ends the search.
            if (!slot) break;
            if (slot->item_category != item_category || slot->item_id != item_id) continue;
            ++slot->item_count;
            ++m_DropItemCount;
            if (static_cast<int>(slot->rarity) >= kRareRarity) {
                playSe(Sys::eSeId::UI_BTL_item_get);
                if (hud) hud->GenRareItemGet(item_category, item_id);
                // A rare item has had its own sound and display, so it must not reach the ordinary
                // ones below.
                return;
            }
            // Only the first matching slot is counted; the ordinary sound and display follow after
            // the loop.
            break;
        }
    }
    playSe(Sys::eSeId::UI_BTL_item_get);
    if (hud) hud->GenItemGet(item_category, item_id);
}

// Finds the item's slot in m_GotItem2 and returns the number at the same position in m_DropCount2,
// not the slot's own item_count. A missing or shorter m_DropCount2 gives 0.
int mbPlayerMan::CountGotItem2(GM::eItemCategory item_category, int64_t item_id, int& idx) const {
    if (!m_GotItem2) return 0;
    for (size_t i = 0; i < m_GotItem2->size(); ++i) {
        const auto& slot = (*m_GotItem2)[i];
        if (!slot) break;
        if (slot->item_category != item_category || slot->item_id != item_id) continue;
        // Written only on a match, so a caller must set idx beforehand to tell an unknown item
        // from one with a count of 0.
        idx = static_cast<int>(i);
        return m_DropCount2 && i < m_DropCount2->size() ? (*m_DropCount2)[i] : 0;
    }
    return 0;
}

}  // namespace Braxo::Play
