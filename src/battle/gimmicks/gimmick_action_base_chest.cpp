// The map-gimmick base's chest services: the contents lottery, the orb lottery and the opening that
// spills what was drawn onto the floor.
#include <cmath>

#include "battle/bullets/bullet_bundle_03.h"
#include "battle/bullets/bullet_man.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_radial.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/entry_table.h"
#include "core/sound/se.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "server/records/stage_records.h"

namespace Braxo::Play {

namespace {

using GM::eItemCategory;

constexpr Sys::eSeId CHEST_OPEN_SE = static_cast<Sys::eSeId>(6301);
constexpr Sys::eSeId ORB_POP_SE = static_cast<Sys::eSeId>(301);
constexpr Sys::eSeId CHEST_COIN_POP_SE = static_cast<Sys::eSeId>(312);
constexpr Sys::eSeId ITEM_POP_SE = static_cast<Sys::eSeId>(318);
constexpr Sys::eSeId RARE_POP_SE = static_cast<Sys::eSeId>(323);
// m_OrbIdx is added to this kind, so orb indexes 0 to 5 map to item kinds 22 to 27, and
// POWER_ORB_ITEM is index 1.
constexpr int LIFE_ORB_ITEM = 22;
constexpr int POWER_ORB_ITEM = 23;
constexpr int ORB_KINDS = 6;
constexpr int RARE_FROM = 4;

// The item bullet kind of an event item id.
int eventItemKind(int64_t id) {
    if (id <= 0) return POWER_ORB_ITEM;
    // Ids 1, 2 and 3 map downwards to kinds 30, 29 and 28.
    if (id <= 3) return int(31 - id);
    // From id 4 on, the kinds rise by group of three but fall within each group: 4, 5, 6 give 34,
    // 33, 32 and 7, 8, 9 give 37, 36, 35.
    return int(30 + id - 2 * ((id - 4) % 3));
}

Ref<GameObject> launchChestItem(mbBulletMan& bullets, Vector3 pos, int kind) {
    return bullets.LaunchBullet(pos, kind, 0, -1, mbBulletMan::eBulletType::ITEM, 0, 0, 0, 0, 0);
}

// Set after the launch, on the launched object itself; a failed launch or an object without the
// bundle component is passed over.
void setLandingRadius(const Ref<GameObject>& launched, float radius) {
    if (auto obj = launched.get()) {
        if (auto bundle = obj->getComponent<mbBulletBundle03>().get()) bundle->m_MoveLimit = radius;
    }
}

// Goods are handed over through the player manager's ChestAction. Coin, Treasure and EventItem
// have their own branches in OpenChestAction, and a category in neither group drops nothing.
bool givesGoods(eItemCategory c) {
    switch (c) {
        case eItemCategory::Gem:
        case eItemCategory::Material:
        case eItemCategory::ConsumerGoods:
        case eItemCategory::Accessory:
        case eItemCategory::Slate:
        case eItemCategory::Unit:
        case eItemCategory::Follower:
        case eItemCategory::Sprite:
        case eItemCategory::CustomSkill:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Draws the contents ahead of the opening and keeps them as indexes into the treasure list of
// m_ChestType. A count below 1 changes nothing, and a chest type of None leaves m_ChestIdx as it
// was.
void mbGimmickActionBase::ChestInit(int lotteryCount, bool isMimic) {
    if (lotteryCount < 1) return;
    auto eman = mbEntryMan::Instance();
    auto table = eman ? eman->EntryTable().get() : nullptr;
    m_ChestType = table ? cCalc::GetChestType(mbEntryTable::eMapGimmickKind(table->GetKind(m_TableIndex)))
                        : mbEntryMan::eChestType::None;
    // Without an entry manager the table is null and the type None, so this return also guards the
    // uses of eman below.
    if (m_ChestType == mbEntryMan::eChestType::None) return;
    // A slot of -1 means no entry; OpenChestAction turns it into a life or power orb.
    m_ChestIdx.assign(size_t(lotteryCount), -1);
    if (!isMimic) {
        for (auto& slot : m_ChestIdx) slot = eman->LotteryChest(m_ChestType);
        return;
    }
    const auto* list = eman->GetTreasureInfo(m_ChestType);
    if (!list) {
        m_ChestIdx = {-1};
        return;
    }
    for (auto& slot : m_ChestIdx) {
        slot = eman->LotteryChest(m_ChestType);
        // For a mimic, one draw without a real entry discards the earlier draws as well: three
        // draws that begin 5, -1 end as the single slot {-1}, which spills one orb and not three.
        // The sign is tested before the cast to size_t.
        if (slot < 0 || size_t(slot) >= list->size() ||
            (*list)[size_t(slot)].item_category == eItemCategory::Treasure) {
            m_ChestIdx = {-1};
            return;
        }
    }
}

// Reads a count at ofs, then pairs of orb index and weight. With {2, 0, 30, 5, 70} and ofs 0, a
// roll below 30 picks orb 0 and one from 30 up to 100 picks orb 5. With no positive total,
// m_OrbIdx keeps its value.
void mbGimmickActionBase::LotteryOrb(const std::vector<float>& param, int ofs) {
    // Reads outside the record give 0, so a pair missing from a short record has weight 0 and
    // cannot be drawn.
    auto at = [&](int i) { return i >= 0 && size_t(i) < param.size() ? param[size_t(i)] : 0.0f; };
    int n = std::min(toInt(at(ofs)), ORB_KINDS);
    if (n <= 0) return;
    float sum = 0;
    for (int k = 0; k < n; ++k) sum += at(ofs + 2 + 2 * k);
    // Written as a negation so that a NaN sum is turned away too.
    if (!(sum > 0)) return;
    float r = Random::shared().range(0.0f, sum);
    float t = 0;
    for (int k = 0; k < n; ++k) {
        float weight = at(ofs + 2 + 2 * k);
        // The interval is closed below and open above, so neighbouring weights never both match
        // and a zero weight matches nothing.
        if (t <= r && r < t + weight) {
            m_OrbIdx = toInt(at(ofs + 1 + 2 * k));
            return;
        }
        t += weight;
    }
}

// Spills either the one orb from LotteryOrb or the entries from ChestInit, so both lotteries must
// have run before it starts. It suspends between goods, which is why the managers are looked up
// again along the way.
Routine mbGimmickActionBase::OpenChestAction(float scatterRange) {
    co_await nextFrame();
    Sys::cSe::PlayOneShot(CHEST_OPEN_SE);
    Vector3 p = transform().position();
    auto eman = mbEntryMan::Instance();
    const std::vector<Network::cTreasureInfo>* list =
        eman && m_ChestType != mbEntryMan::eChestType::None ? eman->GetTreasureInfo(m_ChestType) : nullptr;
    auto bullets = mbBulletMan::Instance();
    // A drawn orb replaces the contents altogether: m_ChestIdx is not looked at once m_OrbIdx is 0
    // or more.
    if (m_OrbIdx >= 0) {
        if (m_OrbIdx < ORB_KINDS && bullets) {
            Sys::cSe::PlayOneShot(ORB_POP_SE);
            setLandingRadius(launchChestItem(*bullets, p, LIFE_ORB_ITEM + m_OrbIdx), scatterRange);
        }
        co_return;
    }
    // The loop suspends inside its body, so it walks a copy; a reassignment of m_ChestIdx between
    // frames would otherwise invalidate the iteration.
    const std::vector<int> drawn = m_ChestIdx;
    for (int index : drawn) {
        auto party = mbPlayerMan::Instance();
        bullets = mbBulletMan::Instance();
        if (!bullets) co_return;
        // Treasure is the starting category, so a negative index, an index past the list or a
        // missing list all end in the orb branch.
        eItemCategory category = eItemCategory::Treasure;
        int64_t itemId = 0, count = 0;
        int slot = -1;
        const Network::cTreasureInfo* entry = nullptr;
        if (index >= 0 && list && size_t(index) < list->size()) {
            entry = &(*list)[size_t(index)];
            itemId = entry->item_id;
            category = entry->item_category;
            if (category != eItemCategory::Coin && category != eItemCategory::Treasure) {
                count = entry->item_count;
                int given = party ? party->CountGotItem2(category, itemId, slot) : 0;
                // The amount is cut to what the limit still allows: with a limit of 5, 3 already
                // given and 4 drawn, 2 remain. A slot still at -1, as when there is no party,
                // allows nothing.
                if (slot < 0 || given >= entry->drop_limit) {
                    count = 0;
                } else if (given + count > entry->drop_limit) {
                    count = entry->drop_limit - given;
                }
                // An item whose limit is used up becomes an orb, so the draw still yields
                // something.
                if (count <= 0) category = eItemCategory::Treasure;
            }
        }
        if (givesGoods(category) && party) {
            // The full count is booked before the first suspension below, so code that runs
            // between the hand-overs already sees the final number.
            if (party->m_DropCount2 && slot >= 0 && size_t(slot) < party->m_DropCount2->size())
                (*party->m_DropCount2)[size_t(slot)] += int(count);
            auto rarity = entry ? entry->rarity : GM::eRarity::None;
            // One ChestAction is started per item with a frame between them, so a count of 3
            // spreads over three frames. The manager is fetched each time because it may go away
            // during the wait.
            for (int64_t i = 0; i < count; ++i) {
                auto pm = mbPlayerMan::Instance();
                if (!pm) break;
                pm->startRoutine(pm->ChestAction(transform().position(), category, itemId, rarity));
                co_await nextFrame();
            }
        } else if (category == eItemCategory::Coin) {
            // Coins skip the drop limit above, and their count goes straight to SpillCoins.
            SpillCoins(*bullets, p, entry ? entry->item_count : 0);
        } else if (category == eItemCategory::Treasure) {
            Sys::cSe::PlayOneShot(ORB_POP_SE);
            int kind = Random::shared().value() < 0.5f ? LIFE_ORB_ITEM : POWER_ORB_ITEM;
            setLandingRadius(launchChestItem(*bullets, p, kind), scatterRange);
        } else if (category == eItemCategory::EventItem) {
            auto launched = launchChestItem(*bullets, p, eventItemKind(itemId));
            // The landing radius and the sound depend on a successful launch; a rarity value of 4
            // or more selects the rare sound.
            if (launched) {
                setLandingRadius(launched, scatterRange);
                bool rare = entry && int(entry->rarity) >= RARE_FROM;
                Sys::cSe::PlayOneShot(rare ? RARE_POP_SE : ITEM_POP_SE);
            }
        }
    }
}

void mbGimmickActionBase::SpillCoins(mbBulletMan& bullets, Vector3 p, int64_t coins) {
    auto party = mbPlayerMan::Instance();
    // Clamped before narrowing to int, so a negative count becomes 0 and a huge one stops at
    // 1048576 without wrapping.
    int n = int(std::clamp<int64_t>(coins, 0, 1 << 20));
    if (party) {
        float r = party->GetAccessoryEffectRate(GM::eAccessoryEffect::CoinOfTreasureQuantityAdd,
                                                party->PlayIndex());
        // The rate is a percentage and the bonus rounds up: 50 coins at a rate of 25 gain 13,
        // making 63.
        if (r > 0) n += ceilToInt(float(n) * r * 0.01f);
    }
    Sys::cSe::PlayOneShot(CHEST_COIN_POP_SE);
    const cEtcEigenvalue& etc = EtcTable();
    // Scales the total that already holds the accessory bonus: 63 coins at a scale of 1.5 become
    // 95.
    if (party && party->BlessingBell && etc.COIN_NUM_SCALE > 1) n = ceilToInt(float(n) * etc.COIN_NUM_SCALE);
    LaunchCoinBurst(bullets, etc, p, n, n);
}

// Clones the timer template under the HUD's bar object and points it at this gimmick. It starts
// fully transparent and empty, and the result is an empty reference when the HUD, the template or
// the parent is missing.
Ref<mbUIRadialBar> mbGimmickActionBase::MakeChestGauge() {
    auto hud = mbUIMan::Instance();
    if (!hud) return {};
    auto org = hud->ChestTimerOrg().get();
    auto parent = hud->BarObj().get();
    if (!org || !parent) return {};
    auto gauge = instantiate(*org, &parent->transform());
    gauge->transform().setLocalScale(Vector3::one());
    gauge->transform().setLocalRotation(Quaternion::identity());
    auto bar = gauge->getComponentInChildren<mbUIRadialBar>();
    if (auto b = bar.get()) {
        b->m_TargetObj = object();
        b->m_Rate = 0;
        b->m_Alpha = 0;
        b->m_MimicAlpha = 0;
    }
    return bar;
}

// Without a hit position or a camera, the gimmick's own position stands in for the floor point.
Vector3 mbGimmickActionBase::ChestPoint(const Ref<GameObject>& hitPos, const Ref<Camera>& camera) const {
    auto point = hitPos.get();
    if (!point || !camera) return transform().position();
    return cCalc::GetFloorPos(camera, point->transform().position());
}

// The passive skill rate is a percentage while the custom skill rate is a plain fraction: 50 and
// 0.2 give 1 + 0.5 + 0.2 = 1.7. Without a party the rate is 1.
float mbGimmickActionBase::ChestUnlockRate() {
    auto party = mbPlayerMan::Instance();
    if (!party) return 1;
    int maxIdx = 0;
    float skill = party->GetPassiveSkillRates({GM::ePassiveSkill::OpenTheKey, GM::ePassiveSkill::OpenTheKey2},
                                              maxIdx, -1);
    float custom = party->GetCustomSkillRate(GM::eCustomSkillType::UnlockSpeed, party->PlayIndex());
    return 1 + skill * 0.01f + custom;
}

// Returns true just in the call that fills the charge, so the caller can open the chest once. With
// a release of 2, a rate of 1.7 and steps of 0.5, the charge runs 0.85, 1.7, 2 and the third call
// returns true.
bool mbGimmickActionBase::UnlockStep(const sUnlock& chest, bool inReach, float dt) {
    constexpr const char* NEAR_STATE = "Near_Player";
    if (inReach != chest.near) {
        chest.near = inReach;
        if (chest.anim) chest.anim->setBool(NEAR_STATE, inReach);
    }
    if (!inReach) {
        // Out of reach the gauge merely fades; the charge is kept, so the unit resumes where it
        // left off.
        chest.bar.m_Alpha = std::max(chest.bar.m_Alpha - dt * chest.alphaDown, 0.0f);
        return false;
    }
    // A full charge is refused here, which keeps later calls from reporting a second opening.
    if (chest.charge >= chest.release) return false;
    chest.charge = std::min(chest.charge + ChestUnlockRate() * dt, chest.release);
    if (chest.charge >= chest.release) return true;
    ShowUnlockGauge(chest, dt);
    return false;
}

void mbGimmickActionBase::ShowUnlockGauge(const sUnlock& chest, float dt) {
    // A release time of 0 or less shows a full gauge and avoids the division.
    chest.bar.m_Rate = chest.release > 0 ? chest.charge / chest.release : 1;
    chest.bar.m_Alpha = std::min(chest.bar.m_Alpha + dt * chest.alphaUp, 1.0f);
}

// Starts the spilling first, because RemoveAfterOpening needs its handle to know when the last
// drop is out.
void mbGimmickActionBase::OpenChest(float scatterRange, Ref<mbUIRadialBar> gauge, float deleteTime) {
    auto opening = startRoutine(OpenChestAction(scatterRange));
    if (auto bar = gauge.get()) destroy(bar->object(), 0.5f);
    startRoutine(RemoveAfterOpening(opening, deleteTime));
}

// The drops go one a frame; a chest removed before the last would take the rest with it.
Routine mbGimmickActionBase::RemoveAfterOpening(RoutineHandle opening, float deleteTime) {
    // Two waits in a row last as long as the longer one: with a deleteTime of 1 second and drops
    // that take 1.5, the object goes after 1.5.
    co_await seconds(deleteTime);
    co_await opening;
    destroy(object());
}

}  // namespace Braxo::Play
