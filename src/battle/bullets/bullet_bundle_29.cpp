// Drop items: landing, stepping aside, drawing in and the row of item slots.
#include "battle/bullets/bullet_bundle_29.h"

#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_man.h"
#include "battle/collision/collider_event.h"
#include "battle/collision/info.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/event_receivers.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/gimmicks/gimmick_action_009.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/map_entry.h"
#include "core/text_util.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {

// Shared by all drop items. An empty optional means that pickups are not recorded; an engaged one,
// even with no entries, makes Arrive append each item so that SetupDropIcon can rebuild the row.
std::optional<std::vector<cBulletItemInfo>> mbBulletBundle29::m_GotItem;
int mbBulletBundle29::m_GotItemCount = 0;
// How many items the row held when SetupDropIcon last ran. Slot numbers are this plus the player's
// current drop count, so new pickups line up behind the restored ones.
int mbBulletBundle29::m_GotItemCount0 = 0;

namespace {

// Height is ignored, so an item in mid-bounce is measured by its place on the ground.
float flatDistance(Vector3 a, Vector3 b) {
    return Vector2(a.x - b.x, a.z - b.z).magnitude();
}

void trigger(GameObject& obj, std::string_view name) {
    if (auto animator = obj.getComponentInChildren<Animator>()) animator->setTrigger(name);
}

// Shadows go; everything else draws over the HUD from now on.
void toSlotLook(GameObject& obj, bool destroyShadows) {
    const int ui = Layers::fromName("UIEffect");
    for (const auto& renderer : obj.getComponentsInChildren<Renderer>(true)) {
        if (renderer->gameObject().name() == "Shadow") {
            if (destroyShadows)
                destroy(renderer);
            else
                renderer->setEnabled(false);
        } else if (ui >= 0) {
            renderer->gameObject().setLayer(ui);
        }
    }
}

// The pointer is borrowed from the player manager and is null without a player or a table, so
// callers must test it.
const cEtcEigenvalue* etc() {
    auto player = mbPlayerMan::Instance();
    return player && player->etc() ? player->etc().get() : nullptr;
}

}  // namespace

void mbBulletBundle29::describe(Type<mbBulletBundle29>& type) {
    type.link("m_RareObject", &mbBulletBundle29::m_RareObject);
    type.field("m_WaitTime", &mbBulletBundle29::m_WaitTime);
    type.field("m_CurveTime", &mbBulletBundle29::m_CurveTime);
    type.field("m_CurveX", &mbBulletBundle29::m_CurveX);
    type.field("m_CurveY", &mbBulletBundle29::m_CurveY);
    type.field("m_CurveZ", &mbBulletBundle29::m_CurveZ);
    type.field("m_CurveScale", &mbBulletBundle29::m_CurveScale);
    type.field("BOUND_TIME", &mbBulletBundle29::BOUND_TIME);
    type.field("m_SuctionSpeed", &mbBulletBundle29::m_SuctionSpeed);
    type.field("m_MoveSpeed", &mbBulletBundle29::m_MoveSpeed);
    type.field("m_InRadius", &mbBulletBundle29::m_InRadius);
    type.field("m_SlotLeft", &mbBulletBundle29::m_SlotLeft);
    type.field("m_SlotRight", &mbBulletBundle29::m_SlotRight);
    type.field("m_FadeObjects", &mbBulletBundle29::m_FadeObjects);
}

// Both ends are included: ids 14 and 32 are runes, 13 and 33 are not. PhaseStep uses this to draw
// runes in without the unit coming near.
bool mbBulletBundle29::IsRune(GM::eItemCategory category, int64_t id) {
    return category == GM::eItemCategory::ConsumerGoods && id >= 14 && id <= 32;
}

// Starts a fresh recording with an engaged, empty list, in contrast to ResetDropIcon, which
// switches recording off.
void mbBulletBundle29::ClearDropIcon() {
    m_GotItem.emplace();
    m_GotItem->reserve(16);
    m_GotItemCount = 0;
    m_GotItemCount0 = 0;
}

void mbBulletBundle29::ResetDropIcon() {
    m_GotItem.reset();
    m_GotItemCount = 0;
    m_GotItemCount0 = 0;
}

// Rebuilds the row from the recorded items, creating each one directly in its slot without the
// flight. The base count is updated even when there is no manager or no list.
void mbBulletBundle29::SetupDropIcon() {
    m_GotItemCount0 = m_GotItemCount;
    auto* man = mbBulletMan::Instance();
    if (!man || !m_GotItem) return;
    // Looping over a copy keeps the iteration valid should the shared list change while items are
    // being created.
    const std::vector<cBulletItemInfo> held = *m_GotItem;
    for (size_t i = 0; i < held.size(); ++i) {
        auto item =
            man->LaunchDropItem(Vector3(0, 0, -30), held[i].item_category, held[i].item_id, held[i].rarity);
        if (!item) continue;
        trigger(*item, "Possession");
        if (static_cast<int>(held[i].rarity) > 3)
            if (auto control = item->getComponentInChildren<Eff_ItemControl>(true))
                control->_rareActive = true;
        auto drop = item->getComponentInChildren<mbBulletBundle29>(true);
        if (!drop) continue;
        // onStart skips the landing animation for an item that is already in this phase.
        drop->m_Phase = ePhase::IN_SLOT;
        drop->m_SlotId = static_cast<int>(i);
        Vector3 slot = Sys::Helper::GetRelativeVector3OnWideScreen(drop->m_SlotLeft);
        // A short row uses seven fixed gaps and a long one is squeezed between the same ends. With
        // ends at 0 and 14, a short row steps by 2, while a long row of 15 has 14 gaps and steps
        // by 1. The lower limit of 1 prevents a division by zero.
        const float gaps =
            m_GotItemCount0 < SLOT_NUM ? 7.0f : static_cast<float>(std::max(m_GotItemCount0 - 1, 1));
        // The x from the wide-screen helper is replaced; its y and z are what remain of it.
        slot.x = drop->m_SlotLeft.x + static_cast<float>(i) * (drop->m_SlotRight - drop->m_SlotLeft.x) / gaps;
        drop->m_TargetPos = slot;
        item->transform().setPosition(slot);
        toSlotLook(*item, false);
    }
}

// The map decides the style before the animation trigger is chosen: without shadows the item plays
// "Sky", otherwise "Ground". The pickup radius is read once from the unit, so later changes of its
// range do not reach this item.
void mbBulletBundle29::onStart() {
    if (auto* map = mbMapEntry::Instance(); map && etc()) m_NoShadow = IsNoShadowMap(*etc(), map->m_MapID);
    if (m_NoShadow) {
        for (const auto& renderer : gameObject().getComponentsInChildren<Renderer>(true))
            if (renderer->gameObject().name() == "Shadow") destroy(renderer);
    }
    if (m_Phase != ePhase::IN_SLOT) trigger(gameObject(), m_NoShadow ? "Sky" : "Ground");
    StartBase();
    m_MapEntry = Ref<mbMapEntry>(mbMapEntry::Instance());
    if (auto* man = mbBulletMan::Instance(); man && man->m_PlayerObj) {
        if (auto unit = man->m_PlayerObj->getComponentInChildren<mbPlayerActionBase>())
            m_SuctionRadius = unit->GetItemRange(eRangeType::DROP_ITEM);
    }
    // onUpdate does nothing without a work record and PhaseStep reads the front one, so an item
    // that was given none gets a default one here.
    if (m_BulletWork.empty()) m_BulletWork.assign(1, cBulletWork());
}

// Item 0 sits at the left end and item 7 at the right when they fit the row. Numbers from SLOT_NUM
// on go to the right end, and the items in their slots then close up in the IN_SLOT phase.
Vector3 mbBulletBundle29::SlotPosition(int n) const {
    Vector3 slot = Sys::Helper::GetRelativeVector3OnWideScreen(m_SlotLeft);
    slot.x =
        n < SLOT_NUM ? m_SlotLeft.x + static_cast<float>(n) * (m_SlotRight - m_SlotLeft.x) / 7 : m_SlotRight;
    return slot;
}

// Either continues a step aside that is under way or collects the places to keep clear of and
// picks a new spot.
bool mbBulletBundle29::StepAside(float dt) {
    const auto* table = etc();
    auto* man = mbBulletMan::Instance();
    if (!table || !man) return true;
    const Vector3 P = transform().position();
    if (m_Avoid) {
        const Vector3 d = m_AvoidPos - P;
        const float reach = dt * table->DROP_ITEM_AVOID_SPEED;
        // While the spot is out of reach the item covers one frame's share of the way: 0.3 away
        // with a reach of 0.1, it moves a third of the distance. Otherwise it lands exactly on the
        // spot and checks its surroundings again in the same call.
        if (d.magnitude() > reach) {
            transform().setPosition(P + d * (reach / d.magnitude()));
            return true;
        }
        transform().setPosition(m_AvoidPos);
        m_Avoid = false;
    }
    auto layer = [&](eCollisionLayer l) -> GameObject* {
        const size_t k = static_cast<size_t>(l);
        return k < man->m_LayersObj.size() ? man->m_LayersObj[k].get() : nullptr;
    };
    std::vector<Vector3> points;  // (x, radius, z)
    bool boss = false;
    if (auto* enemies = layer(eCollisionLayer::ENEMY)) {
        for (Transform* child : enemies->transform().children()) {
            GameObject& obj = child->gameObject();
            if (!obj.getComponent<mbBossActionMain>() || obj.getComponent<mbEnemyActionBase>()) continue;
            for (const auto& sphere : obj.getComponentsInChildren<SphereCollider>()) {
                if (sphere->gameObject().getComponent<mbColliderEvent>()) continue;
                const Vector3 at =
                    cCalc::GetFloorPos(man->m_c1, sphere->transform().transformPoint(sphere->center()));
                // The y component carries a radius, not a height. For a boss sphere it is the
                // scaled radius plus a margin: radius 2 at scale 1.5 with a margin of 0.5 gives
                // 3.5.
                points.emplace_back(at.x,
                                    sphere->radius() * sphere->transform().lossyScale().x +
                                        table->DROP_ITEM_BOSS_AVOID_RADIUS,
                                    at.z);
                boss = true;
            }
        }
    }
    const float r = table->DROP_ITEM_AVOID_RADIUS;
    if (auto* items = layer(eCollisionLayer::ITEM)) {
        for (Transform* child : items->transform().children()) {
            auto other = child->gameObject().getComponent<mbBulletBundle29>();
            if (!other || other.get() == this) continue;
            // An item on the move is counted at its destination, so that two items do not choose
            // the same spot.
            const Vector3 at = other->m_Avoid ? other->m_AvoidPos : child->position();
            points.emplace_back(at.x, r, at.z);
        }
    }
    if (auto* gimmicks = layer(eCollisionLayer::MAP_GIMMICK)) {
        for (const auto& avoided : gimmicks->getComponentsInChildren<mbGimmickAction009>()) {
            const Vector3 at = avoided->transform().position();
            points.emplace_back(at.x, r, at.z);
        }
    }
    if (auto* stones = layer(eCollisionLayer::TOMB_STONE)) {
        for (Transform* child : stones->transform().children())
            points.emplace_back(child->position().x, r, child->position().z);
    }
    Vector3 Q = P;
    if (cCalc::GetNearestSafePosition(Q, &points, table->DROP_ITEM_AREA, table->DROP_ITEM_AVOID_STEP,
                                      table->DROP_ITEM_RING_NUM))
        return true;
    // With a boss on the field the item steps aside only when the rings hold no spot for it: it
    // then goes to the spot a second search, over the other points alone, leaves.
    if (boss) {
        std::vector<Vector3> others;
        // Ordinary points hold r unchanged in y, so the exact comparison picks them out and drops
        // boss points with another radius.
        for (const Vector3& point : points)
            if (point.y == r) others.push_back(point);
        Vector3 second = P;
        if (Q != P || cCalc::GetNearestSafePosition(second, &others, table->DROP_ITEM_AREA,
                                                    table->DROP_ITEM_AVOID_STEP, table->DROP_ITEM_RING_NUM))
            return true;
        Q = second;
    }
    // This just sets the destination; the movement starts with the next call.
    m_AvoidPos = Q;
    m_Avoid = true;
    return true;
}

// Ends the suction: fixes the slot, records the item, hands it to the player manager and prepares
// the flight. It runs once per pickup, since the phase moves on to MOVE_WAIT.
void mbBulletBundle29::Arrive() {
    auto player = mbPlayerMan::Instance();
    int n = player ? player->GetDropItemCount() : 0;
    if (m_GotItem) {
        // With 3 restored items and a drop count of 2, this item takes slot 5. The count is read
        // before GetDropItem is called below; calling that first could make the item count itself.
        n += m_GotItemCount0;
        m_SlotId = n;
        m_GotItem->emplace_back(item_category, item_id, rarity);
        m_GotItemCount = static_cast<int>(m_GotItem->size());
    } else {
        m_SlotId = n;
    }
    m_TargetPos = SlotPosition(n);
    m_SucPos = transform().position();
    // m_Distance changes meaning here, from the remaining suction distance to the length of the
    // flight. At length 12 and speed 24 the flight takes 0.5 seconds; a speed of 0 gives a time of
    // 0, which MOVE_TO_SLOT treats as finished.
    m_Distance = (m_TargetPos - m_SucPos).magnitude();
    m_LapTime = 0;
    m_MoveTime = m_MoveSpeed > 0 ? m_Distance / m_MoveSpeed : 0;
    m_Phase = ePhase::MOVE_WAIT;
    if (player) player->GetDropItem(item_category, item_id, from_chest);
    toSlotLook(gameObject(), true);
    trigger(gameObject(), "UIChange");
}

// The result tells onUpdate whether the item still belongs to the ground: true lets it drift with
// the map, false means it is placed by its phase this frame. The caller must have checked the
// manager and the work record.
bool mbBulletBundle29::PhaseStep(float dt) {
    auto* man = mbBulletMan::Instance();
    auto player = mbPlayerMan::Instance();
    const auto* table = etc();
    cBulletWork& W = m_BulletWork.front();
    const Vector3 unit = man->m_PlayerPos;
    const Vector3 P = transform().position();
    const bool alive = player && player->HP() > 0;
    switch (m_Phase) {
        case ePhase::APPEAR: {
            // On a map without shadows any item is drawn in by itself after a short wait.
            // Elsewhere runes alone are, and the rest go to IDLE to wait for the unit.
            const bool byItself = m_NoShadow ? W.m_Age >= (table ? table->DROP_ITEM_BOUND_TIME2 : 0.1f)
                                             : W.m_Age >= BOUND_TIME && IsRune(item_category, item_id);
            if (byItself) {
                m_SuctionSpeed = table ? table->RUNE_SUCTION_SPEED : 100;
                m_Distance = flatDistance(unit, P);
                m_Phase = ePhase::SUCTION;
            } else if (!m_NoShadow && W.m_Age >= BOUND_TIME) {
                m_Phase = ePhase::IDLE;
            }
            return true;
        }
        case ePhase::IDLE: {
            const float d = flatDistance(unit, P);
            if (d < m_SuctionRadius && alive) {
                m_Phase = ePhase::SUCTION;
                m_Distance = d;
            }
            return true;
        }
        case ePhase::SUCTION: {
            // If the unit dies the item goes back to waiting, and even a rune must then come
            // within the pickup radius to start again.
            if (!alive) {
                m_Phase = ePhase::IDLE;
                return true;
            }
            // The remaining distance shrinks by time alone, whatever the unit does, so a running
            // unit cannot outpace the item. With 3 left and the unit now 6 away, k is 0.5 and the
            // item is set 3 from the unit. Because d is above m_InRadius in this branch, the
            // division has a positive divisor.
            m_Distance = std::max(m_Distance - dt * m_SuctionSpeed, 0.0f);
            const float d = flatDistance(unit, P);
            if (d > m_InRadius) {
                const float k = m_Distance / d;
                transform().setPosition(
                    Vector3(unit.x + (P.x - unit.x) * k, P.y, unit.z + (P.z - unit.z) * k));
                return false;
            }
            Arrive();
            return true;
        }
        case ePhase::MOVE_WAIT:
            m_LapTime += dt;
            if (m_LapTime >= m_WaitTime) {
                // The timer is shared by the wait and the flight, so it must restart here or the
                // flight would begin partway.
                m_LapTime = 0;
                m_Phase = ePhase::MOVE_TO_SLOT;
            }
            return false;
        case ePhase::MOVE_TO_SLOT: {
            m_LapTime += dt;
            const float s = m_MoveTime > 0 ? clamp01(m_LapTime / m_MoveTime) : 1;
            // The offset curves are read at the eased value e, not at the plain time s, so the arc
            // keeps its shape along the path whatever the easing.
            const float e = m_CurveTime.evaluate(s);
            transform().setPosition(Vector3::lerp(m_SucPos, m_TargetPos, e) +
                                    Vector3(m_CurveX.evaluate(e) * m_CurveScale.x,
                                            m_CurveY.evaluate(e) * m_CurveScale.y,
                                            m_CurveZ.evaluate(e) * m_CurveScale.z));
            if (s >= 1) {
                trigger(gameObject(), "UISet");
                m_Phase = ePhase::IN_SLOT;
            }
            return false;
        }
        case ePhase::IN_SLOT: {
            int n = player ? player->GetDropItemCount() : 0;
            if (m_GotItem) n += m_GotItemCount0;
            // The row is spaced again when the total changes, not every frame. In a long row of 15
            // between 0 and 14, slot 4 sits at x 4; y and z stay as they were.
            if (n != m_LastDropCount) {
                if (n > SLOT_NUM) {
                    m_TargetPos.x = m_SlotLeft.x + static_cast<float>(m_SlotId) *
                                                       (m_SlotRight - m_SlotLeft.x) /
                                                       static_cast<float>(n - 1);
                    transform().setPosition(m_TargetPos);
                }
                m_LastDropCount = n;
            }
            return false;
        }
    }
    return true;
}

void mbBulletBundle29::onUpdate() {
    UpdateBase();
    if (m_BulletWork.empty()) return;
    const float dt = gameTime().deltaTime();
    cBulletWork& W = m_BulletWork.front();
    W.m_Age += dt;
    const auto* table = etc();
    bool moving = false;
    if (table && (m_Phase == ePhase::APPEAR || m_Phase == ePhase::IDLE)) {
        const float since = W.m_Age - table->DROP_ITEM_AVOID_WAIT;
        // Stepping aside is limited to a window of age: a wait of 0.5 and a time of 2 allow it
        // from 0.5 up to 2.5. Items being drawn in or flying to a slot are left out, as their
        // phase sets their place.
        if (since >= 0 && since < table->DROP_ITEM_AVOID_TIME) moving = StepAside(dt);
    }
    (void)moving;
    if (W.m_Fade > 0) {
        W.m_Fade = clamp01(W.m_Fade - dt * m_FadeOutSpeed);
        transform().setLocalScale(Vector3(W.m_Fade, W.m_Fade, W.m_Fade));
        if (W.m_Fade <= 0) {
            W.m_Fade = -1;
            destroy(object(), 0.01f);
        }
    }
    auto* man = mbBulletMan::Instance();
    // Without a player object the phases stand still, but the item keeps drifting and can leave
    // the field.
    if (man && man->m_PlayerObj && !PhaseStep(dt)) return;
    const Vector3 P = transform().position();
    // The fade starts once; a later frame below the field does not start it again.
    if (P.z < OUT_VAL_Z_MINUS && W.m_Fade == 0) W.m_Fade = 1;
    if (auto* map = mbMapEntry::Instance()) {
        const Vector3 drift = map->GetSpeed() * dt;
        transform().setPosition(transform().position() - drift);
        // The destination drifts with the ground as well; otherwise the item would head for a spot
        // that has slid away from the things it was chosen to avoid.
        if (m_Avoid) m_AvoidPos = m_AvoidPos - drift;
    }
}

}  // namespace Braxo::Play
