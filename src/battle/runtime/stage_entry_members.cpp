// Entering single members of a fired block: now or after their delay, with the arrival treatment
// of small enemies and map gimmicks entered on screen.
#include "battle/collision/collider_active.h"
#include "battle/runtime/appear.h"
#include "battle/runtime/battle_links.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "battle/runtime/gimmick_info.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/stage_entry.h"
#include "content/master/enemy_data.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

using eMapGimmickAction = mbEntryTable::eMapGimmickAction;

namespace {

constexpr float WAIT_BOSS_WARNING = 3.5f;  // seconds a boss warning holds the stock queue
constexpr float WAIT_BOSS_LINES = 0.5f;    // seconds the lines before a boss battle hold it

void addColliderActive(GameObject& obj, float onTime) {
    obj.addComponent<mbColliderActive>()->m_OnTime = onTime;
}

// Grows the object's "scale" child from nothing over `waitTime`.
void addAppear(Transform& scale, float waitTime) {
    auto appear = scale.gameObject().addComponent<mbAppear>();
    // The size is read before the child is shrunk to zero below; in the other order the growth
    // would have zero as its target. Only x is kept, so the child is taken to be scaled evenly on
    // its axes.
    appear->m_DefaultScale = scale.localScale().x;
    appear->m_WaitTime = waitTime;
    scale.setLocalScale(Vector3());
}

// The parameter is a float, so it is cut to a whole number before it becomes an element: 2.0 gives
// element 2. No range check follows.
GM::eElement elementSlot(const std::vector<float>& params, size_t slot) {
    return static_cast<GM::eElement>(static_cast<int>(links::param(params, slot)));
}

// The element of a map gimmick's entry effect, from the slot its action keeps it in.
GM::eElement entryEffectElement(int act, const std::vector<float>& params) {
    // Each action lays out m_Params its own way, so moving a parameter means changing its slot
    // here too. An action not listed, or a number outside the enumeration, gives None.
    switch (static_cast<eMapGimmickAction>(act)) {
        case eMapGimmickAction::DamageObstacle:
        case eMapGimmickAction::DamageFloor:
        case eMapGimmickAction::SurpriseDamageObstacle:
        case eMapGimmickAction::BitLaser:
            return elementSlot(params, 0);
        case eMapGimmickAction::RotatingSawWall:
            return elementSlot(params, 1);
        case eMapGimmickAction::Dynamite:
            return elementSlot(params, 2);
        case eMapGimmickAction::Mine:
            return elementSlot(params, 3);
        case eMapGimmickAction::LaserLauncher:
            return elementSlot(params, 6);
        case eMapGimmickAction::ArrowLauncher:
            return elementSlot(params, 8);
        default:
            return GM::eElement::None;
    }
}

// Moves a composite obstacle entered on a timeline map so that its footprint `r` (x, y, width,
// height on the floor, y along world z) starts beyond the screen edge it scrolls in from.
void placeCompositeObstacle(GameObject& item, Vector3 iconPos, Rect r, Vector3 v) {
    // As used below, the first digit picks left (0) or right (1) and the second the near (0) or
    // far (1) end in z. wp10 to wp11 is therefore the right edge, which slants in x.
    auto corners = links::screenFloorCorners();
    Vector3 wp00 = corners[0], wp10 = corners[1], wp01 = corners[2], wp11 = corners[3];
    bool moved = false;
    if (v.x > 0) {
        Vector3 c = iconPos + Vector3(r.x, 0, r.y + r.height);
        // The edge is followed up to 5 units past either end. Its x is interpolated at the
        // corner's z: with wp10 at x 10, z 0 and wp11 at x 14, z 20, a corner at z 10 meets the
        // edge at 10 + 0.5 + 2 = 12.5. A corner at x 11 then shifts the obstacle by 1.5.
        if (wp10.z - 5 < c.z && c.z < wp11.z + 5) {
            float edge = wp10.x + 0.5f + (c.z - wp10.z) / (wp11.z - wp10.z) * (wp11.x - wp10.x);
            if (c.x < edge) {
                iconPos.x += edge - c.x;
                moved = true;
            }
        }
    } else if (v.x < 0) {
        // Mirror case: the obstacle's right corner is tested against the left edge, and it is
        // pushed left when it reaches past it.
        Vector3 c = iconPos + Vector3(r.x + r.width, 0, r.y + r.height);
        if (wp00.z - 5 < c.z && c.z < wp01.z + 5) {
            float edge = wp00.x + (c.z - wp00.z) / (wp01.z - wp00.z) * (wp01.x - wp00.x);
            if (c.x > edge) {
                iconPos.x -= c.x - edge;
                moved = true;
            }
        }
    }
    Transform& t = item.transform();
    if (v.z > 0) {
        // The near side of the footprint is brought up to iconPos.z. With r.y -3 and icon z 20 the
        // object goes to z 23, so its near side lies at 20. iconPos already holds any sideways
        // shift, so `moved` matters only where z needs no change.
        if (r.y < 0)
            t.setPosition(iconPos + Vector3(0, 0, -r.y));
        else if (moved)
            t.setPosition(iconPos);
    } else if (v.z < 0) {
        // Here the far side must not pass iconPos.z: r.y -3 with height 8 reaches 5 beyond the
        // icon, so the object moves back by 5.
        if (r.y + r.height > 0)
            t.setPosition(iconPos - Vector3(0, 0, r.y + r.height));
        else if (moved)
            t.setPosition(iconPos);
    } else if (moved) {
        t.setPosition(iconPos);
    }
}

}  // namespace

// Looks at direct children only and returns the first match, or nullptr for a null object or no
// match. The name is a literal because a static method cannot read SCALE_OBJ_NAME, a per-instance
// member; the two must stay equal.
Transform* mbStageEntry::GetScaleObject(const Ref<GameObject>& obj) {
    if (!obj) return nullptr;
    Transform& t = obj->transform();
    for (size_t i = 0; i < t.childCount(); ++i)
        if (t.child(i).gameObject().name() == "scale") return &t.child(i);
    return nullptr;
}

// Same search for the child that marks where the entry effect plays. The literal must stay equal
// to ENTRY_OBJ_NAME.
Transform* mbStageEntry::GetEntryObject(const Ref<GameObject>& obj) {
    if (!obj) return nullptr;
    Transform& t = obj->transform();
    for (size_t i = 0; i < t.childCount(); ++i)
        if (t.child(i).gameObject().name() == "entry") return &t.child(i);
    return nullptr;
}

// The placeholder stands in for a member that has not entered yet. It joins the wave's group when
// there is one, and the live group when m_NextIsStock is set, so neither looks finished too early.
Ref<GameObject> mbStageEntry::makePlaceholder(const std::string& name, const cEnemyGroupList& groupList,
                                              cEnemyGroup::eCategory category) {
    auto placeholder = GameObject::create(name);
    AddObjectToEnemyGroupList(placeholder, groupList, category);
    if (category == cEnemyGroup::eCategory::Wait) {
        // Drops references to placeholders already destroyed, so the list does not grow through
        // the stage. Only Wait placeholders are kept here, because ClearStock must destroy them
        // when it stops the routines that would have done so.
        std::erase_if(m_WaitPlaceholders, [](const Ref<GameObject>& p) { return !p; });
        m_WaitPlaceholders.push_back(placeholder);
    }
    return placeholder;
}

void mbStageEntry::entryEnemy(Ref<mbEntryMan> entryMan, cEntryOne eo, Vector3 iconPos, EntryObjects objs,
                              int32_t index, int flags, cEnemyGroupList groupList, int32_t blockIdx) {
    if (!entryMan) return;
    // A border flag other than NONE means the enemy comes in from beyond the screen, so it gets no
    // appear delay and, further down, no arrival treatment.
    float delay = flags != mbEntryMan::NONE ? 0 : entryMan->m_EnemyAppearTime;
    auto obj =
        entryMan->EntryEnemy(eo.m_Act, eo.m_Index, iconPos, Quaternion::identity(), object(), eo.m_Params,
                             static_cast<mbEntryMan::eBorder>(flags), delay, false, blockIdx, index);
    if (objs && index >= 0 && static_cast<size_t>(index) < objs->size())
        (*objs)[static_cast<size_t>(index)] = obj;
    // Comes before the early return so that enemies entered off screen count towards the wave as
    // well. A null object is ignored by the call.
    AddObjectToEnemyGroupList(obj, groupList, cEnemyGroup::eCategory::Enemy);
    if (flags != mbEntryMan::NONE || !obj) return;
    addColliderActive(*obj, entryMan->m_EnemyColliderOnTime);
    Transform* scale = GetScaleObject(obj);
    // Without a "scale" child there is neither growth nor entry effect.
    if (!scale) return;
    addAppear(*scale, entryMan->m_EnemyAppearTime);

    GM::eElement element = GM::eElement::None;
    if (auto table = entryMan->EntryTable())
        if (auto param = table->GetEnemyParam(eo.m_Index)) element = param->element;
    // The effect falls back to the object's own position at scale 1. An "entry" child overrides
    // the position, and the scale comes from its mbGimmickInfo or, lacking that, from its local x
    // scale.
    Vector3 position = obj->transform().position();
    float effectScale = 1;
    if (Transform* entry = GetEntryObject(obj)) {
        position = entry->position();
        auto info = entry->gameObject().getComponent<mbGimmickInfo>();
        effectScale = info ? info->m_EntryScale : entry->localScale().x;
    }
    entryMan->GenBundleEffect(position, element, mbEntryMan::ENTRY_EFFECT_ID, effectScale);
}

// Parameters are taken by value because the routine outlives the call: a reference could dangle
// after the first co_await.
Routine mbStageEntry::waitEntryEnemy(Ref<mbEntryMan> entryMan, cEntryOne eo, Vector3 iconPos,
                                     EntryObjects objs, int32_t index, int flags, cEnemyGroupList groupList,
                                     int32_t blockIdx) {
    Ref<GameObject> placeholder;
    // The placeholder is needed only when something watches for the end of this block: a wave's
    // group or the live group.
    if (m_NextIsStock || groupList)
        placeholder = makePlaceholder(WAIT_OBJ_NAME, groupList, cEnemyGroup::eCategory::Wait);
    float t = eo.m_DelayTime;
    // frameTime() is 0 while time is stopped, so the delay holds still then. With 0.05 s left and
    // frames of 0.02 s the loop waits three frames; a delay of zero or less enters at once.
    while (t > 0) {
        t -= frameTime();
        co_await nextFrame();
    }
    // No co_await may come between this and the entry. The wave check runs on frames, and a gap
    // here would let it find the group empty and start the next wave.
    if (placeholder) destroy(placeholder);
    entryEnemy(entryMan, eo, iconPos, objs, index, flags, groupList, blockIdx);
}

void mbStageEntry::entryMapGimmick(int32_t objIndex, Ref<mbEntryMan> entryMan, cEntryOne eo, Vector3 iconPos,
                                   EntryObjects objs, int32_t index, int flags, cEnemyGroupList groupList) {
    if (!entryMan) return;
    auto objects =
        entryMan->EntryGimmick(eo.m_Act, eo.m_Index, iconPos, Quaternion::identity(), object(), eo.m_Params,
                               static_cast<mbEntryMan::eBorder>(flags), index, objIndex);
    if (objects.empty() || !objects.front()) return;
    Ref<GameObject> item = objects.front();
    // The row may produce several objects, but only the first is recorded. Its slot is objIndex;
    // `index` is just passed on to EntryGimmick.
    if (objs && objIndex >= 0 && static_cast<size_t>(objIndex) < objs->size())
        (*objs)[static_cast<size_t>(objIndex)] = item;

    GM::eElement element = entryEffectElement(eo.m_Act, eo.m_Params);
    if (eo.m_Act == static_cast<int>(eMapGimmickAction::Obstacle)) {
        if (auto footprint = links::compositeFootprint(*item)) {
            if (m_MapEntry && m_MapEntry->m_UseTimeLine)
                placeCompositeObstacle(*item, iconPos, *footprint, m_MapEntry->GetSpeed());
            if (m_isStartGimmick) links::switchOffGeneratedMeshes(*item);
        }
    } else if (eo.m_Act == static_cast<int>(eMapGimmickAction::Generator)) {
        // Generators are the only map gimmicks that join the group, so they alone hold back the
        // next wave. The generator is also handed the group list itself.
        links::setGeneratorGroupList(*item, groupList);
        AddObjectToEnemyGroupList(item, groupList, cEnemyGroup::eCategory::MapGimmick);
    }
    // The arrival treatment is for gimmicks that appear on screen during play, so those coming
    // from a border and those placed at stage start skip it.
    if (flags != mbEntryMan::NONE || m_isStartGimmick) return;

    addColliderActive(*item, entryMan->m_EnemyColliderOnTime);
    if (Transform* scale = GetScaleObject(item)) addAppear(*scale, entryMan->m_EnemyAppearTime);

    bool wall = eo.m_Act == static_cast<int>(eMapGimmickAction::RotatingSawWall) ||
                eo.m_Act == static_cast<int>(eMapGimmickAction::ClosingWall);
    if (!wall) {
        startRoutine(entryEffectAction(item, element));
        return;
    }
    auto tuning = links::sawEffectTuning();
    // A step that is not positive would keep the loop below from ever ending. The negated test
    // also catches NaN.
    if (!(tuning.step > 0)) return;
    for (auto& part : objects) {
        if (!part) continue;
        for (auto& box : part->getComponentsInChildren<BoxCollider>(true)) {
            if (box->gameObject().name() != "pos") continue;
            Transform& t = box->transform();
            Vector3 center = box->center(), size = box->size();
            // Walks the box along its local z from the near face to the far one, far face
            // excluded. With centre 0, size 4 and step 1.5 the points are -2, -0.5 and 1, and each
            // gets an effect only if its floor point falls inside the tuned viewport area.
            Vector3 p = center - Vector3(0, 0, size.z * 0.5f);
            while (p.z < center.z + size.z * 0.5f) {
                Vector3 world = t.transformPoint(p);
                Vector3 floor = links::cameraFloorPos(world);
                if (tuning.area.contains(links::worldToViewport(floor)))
                    entryMan->GenBundleEffect(links::cameraFloorPos(floor), element,
                                              mbEntryMan::ENTRY_EFFECT_ID, tuning.size);
                p.z += tuning.step;
            }
        }
    }
}

Routine mbStageEntry::waitEntryMapGimmick(int32_t objIndex, Ref<mbEntryMan> entryMan, cEntryOne eo,
                                          Vector3 iconPos, EntryObjects objs, int32_t index, int flags,
                                          cEnemyGroupList groupList) {
    Ref<GameObject> placeholder;
    bool generator = eo.m_Act == static_cast<int>(eMapGimmickAction::Generator);
    // Only generators get a placeholder, matching entryMapGimmick, where only they join the group.
    if ((m_NextIsStock || groupList) && generator)
        placeholder = makePlaceholder(WAIT_OBJ_NAME, groupList, cEnemyGroup::eCategory::Wait);
    float t = eo.m_DelayTime;
    while (t > 0) {
        t -= frameTime();
        co_await nextFrame();
    }
    if (placeholder) destroy(placeholder);
    entryMapGimmick(objIndex, entryMan, eo, iconPos, objs, index, flags, groupList);
}

Routine mbStageEntry::entryEffectAction(Ref<GameObject> obj, GM::eElement elem) {
    // The object can be destroyed during this frame, so it and the manager are checked after the
    // wait.
    co_await nextFrame();
    auto* entryMan = mbEntryMan::Instance();
    if (!obj || !entryMan) co_return;
    for (auto& marker : obj->getComponentsInChildren<mbGimmickInfo>(true)) {
        Transform* parent = marker->transform().parent();
        // Markers sitting directly under a "stock" object get no effect.
        if (parent && parent->gameObject().name() == STOCK_OBJ_NAME) continue;
        entryMan->GenBundleEffect(marker->transform().position(), elem, mbEntryMan::ENTRY_EFFECT_ID,
                                  marker->m_EntryScale);
    }
}

Routine mbStageEntry::waitEntryMonsterGimmick(Ref<mbEntryMan> entryMan, cEntryOne eo, EntryObjects objs,
                                              int32_t index, int flags, int32_t idx, float delayTime) {
    float t = delayTime;
    while (t > 0) {
        t -= frameTime();
        co_await nextFrame();
    }
    if (!entryMan || !objs) co_return;
    // Parameter 0 is the member index of the parent in the same block: 2.0 picks objs[2]. The slot
    // is read after the delay, so a parent that has not entered by then is passed on as a null
    // reference.
    int p = static_cast<int>(links::param(eo.m_Params, 0));
    Ref<GameObject> parent =
        p >= 0 && static_cast<size_t>(p) < objs->size() ? (*objs)[static_cast<size_t>(p)] : Ref<GameObject>();
    auto obj = entryMan->EntryMonsterGimmick(eo.m_Act, eo.m_Index, parent, object(), eo.m_Params,
                                             static_cast<mbEntryMan::eBorder>(flags), idx);
    if (index >= 0 && static_cast<size_t>(index) < objs->size()) (*objs)[static_cast<size_t>(index)] = obj;
}

Routine mbStageEntry::waitEntrySpecialCommand(Ref<mbEntryMan> entryMan, cEntryOne eo, int32_t idx,
                                              cEnemyGroupList groupList) {
    float t = eo.m_DelayTime > 0 ? eo.m_DelayTime : 0;
    while (t > 0) {
        t -= frameTime();
        co_await nextFrame();
    }
    if (!entryMan) co_return;
    auto table = entryMan->EntryTable();
    int kind = table ? table->GetKind(eo.m_Index) : 0;
    using eKind = mbEntryTable::eSpecialCommandKind;
    if (kind == static_cast<int>(eKind::BossWarning) || kind == static_cast<int>(eKind::LinesBeforeBoss)) {
        // Normal stages run their waves through EntryObjectAction, so only the other stage types
        // touch the live group and the stock queue here.
        if (stageType() != GM::eStageType::Normal) {
            if (m_NextIsStock) {
                // Its category None makes EntryObjectAction skip it, yet it keeps the live group
                // occupied until the timed destroy: 3.5 s for a warning, 0.5 s for the lines.
                auto placeholder = makePlaceholder("BossWarning", groupList, cEnemyGroup::eCategory::None);
                destroy(placeholder,
                        kind == static_cast<int>(eKind::BossWarning) ? WAIT_BOSS_WARNING : WAIT_BOSS_LINES);
            } else if (idx >= 0 && static_cast<size_t>(idx) < m_Data.size() && !isStockBlock(idx)) {
                // ClearStock also ends delayed entries still waiting and destroys their
                // placeholders.
                ClearStock();
            }
        }
        // Set before the command is entered, so it is current during that call; it becomes null
        // when no boss follows.
        entryMan->m_BossParam = nextBossParam(idx);
    }
    entryMan->EntrySpecialCommand(eo.m_Act, eo.m_Index, eo.m_Params, eo.m_X, eo.m_Z);
    co_await nextFrame();
}

std::shared_ptr<GM::cBossParam> mbStageEntry::nextBossParam(int32_t idx) const {
    auto table = entryTable();
    if (!table) return nullptr;
    // The search starts at the block after idx and takes the first boss in script order; idx -1
    // starts it at block 0.
    for (size_t b = static_cast<size_t>(std::max(idx + 1, 0)); b < m_Data.size(); ++b) {
        const cEntryInfo& block = m_Data[b];
        // m_Size is clamped to the members present: a size of 5 with 3 members visits 3, and a
        // negative size visits none.
        for (int32_t j = 0; j < std::clamp(block.m_Size, 0, static_cast<int32_t>(block.m_One.size())); ++j) {
            int32_t row = block.m_One[static_cast<size_t>(j)].m_Index;
            auto category = table->GetCategory(row);
            if (category != mbEntryTable::eCategory::Boss && category != mbEntryTable::eCategory::UnitBoss)
                continue;
            // The row is not range checked here; this relies on GetCategory giving a boss category
            // only for rows inside the table.
            const auto& entry = table->m_Table[static_cast<size_t>(row)];
            return std::make_shared<GM::cBossParam>(static_cast<GM::eBossId>(entry.m_Kind),
                                                    std::max(entry.m_Level, 1));
        }
    }
    return nullptr;
}

void mbStageEntry::EntryObjectOne(Transform* parent, int32_t idx, int32_t subIdx, float waitTime,
                                  cEnemyGroupList groupList) {
    auto* entryMan = mbEntryMan::Instance();
    auto table = entryTable();
    if (!entryMan || !table || !parent || subIdx < 0 || idx < 0 || static_cast<size_t>(idx) >= m_Data.size())
        return;
    const cEntryInfo& block = m_Data[static_cast<size_t>(idx)];
    if (static_cast<size_t>(subIdx) >= block.m_One.size()) return;
    const cEntryOne& m = block.m_One[static_cast<size_t>(subIdx)];
    if (table->GetCategory(m.m_Index) != mbEntryTable::eCategory::Enemy) return;
    Vector3 position = parent->position() + entryMan->m_GenarateEnemyPos;
    // The member's own delay is added to the caller's wait: 1 s and 0.5 s enter as 1.5 s. The
    // object exists at once, so it joins the group directly and needs no placeholder.
    auto obj =
        entryMan->EntryEnemy(m.m_Act, m.m_Index, position, Quaternion::identity(), object(), m.m_Params,
                             mbEntryMan::NONE, m.m_DelayTime + waitTime, true, idx, subIdx);
    if (!obj) return;
    AddObjectToEnemyGroupList(obj, groupList, cEnemyGroup::eCategory::Enemy);
    addColliderActive(*obj, entryMan->m_GateEnemyColliderOnTime);
    if (waitTime > 0)
        if (Transform* scale = GetScaleObject(obj)) addAppear(*scale, waitTime);
}

// The copy is returned to the caller and joins neither the wave's group nor the live group here,
// so this call does not make it hold back a wave.
Ref<GameObject> mbStageEntry::EntryAlterEgo(Ref<GameObject> parentObj, int32_t idx, int32_t subIdx,
                                            float angle) {
    auto* entryMan = mbEntryMan::Instance();
    auto table = entryTable();
    if (!entryMan || !table || !parentObj || subIdx < 0 || idx < 0 ||
        static_cast<size_t>(idx) >= m_Data.size())
        return {};
    const cEntryInfo& block = m_Data[static_cast<size_t>(idx)];
    if (static_cast<size_t>(subIdx) >= block.m_One.size()) return {};
    const cEntryOne& m = block.m_One[static_cast<size_t>(subIdx)];
    if (table->GetCategory(m.m_Index) != mbEntryTable::eCategory::Enemy) return {};
    // The member's own m_Params are not used: the copy gets 16 values, all zero but the angle in
    // slot 0.
    std::vector<float> vals(16, 0.0f);
    vals[0] = angle;
    auto obj = entryMan->EntryAlterEgo(parentObj, m.m_Index, parentObj->transform().position(),
                                       Quaternion::identity(), object(), vals);
    if (!obj) return {};
    addColliderActive(*obj, entryMan->m_GateEnemyColliderOnTime);
    return obj;
}

}  // namespace Braxo::Play
