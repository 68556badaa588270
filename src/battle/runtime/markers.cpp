/*
 * Registers the authored fields of several small stage components by name and gives two of them
 * their behaviour. An mbAppear grows its object from nothing to full size and then removes itself,
 * while a shared list of the live ones lets a caller ask whether an object or anything below it
 * still has one. An mbGenEffect asks the entry manager for one effect when it starts.
 */
#include "battle/runtime/appear.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/gen_effect.h"
#include "battle/runtime/gimmick_info.h"
#include "battle/runtime/map_info.h"
#include "battle/runtime/play_data.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

void mbPlayData::describe(Type<mbPlayData>& type) {
    type.field("m_StageType", &mbPlayData::m_StageType);
    type.field("m_LimitTime", &mbPlayData::m_LimitTime);
}

void mbMapInfo::describe(Type<mbMapInfo>& type) {
    type.field("m_ForwardSize", &mbMapInfo::m_ForwardSize);
}

void mbGimmickInfo::Box::describe(Type<Box>& type) {
    type.field("center", &Box::center);
    type.field("size", &Box::size);
}

void mbGimmickInfo::describe(Type<mbGimmickInfo>& type) {
    type.field("m_ShieldScale", &mbGimmickInfo::m_ShieldScale);
    type.field("m_ShieldOffset", &mbGimmickInfo::m_ShieldOffset);
    type.link("m_AttachObject", &mbGimmickInfo::m_AttachObject);
    type.field("m_ReflectBarrierScale", &mbGimmickInfo::m_ReflectBarrierScale);
    type.field("m_ReflectBarrierOffset", &mbGimmickInfo::m_ReflectBarrierOffset);
    type.field("m_AlterEgoDistance", &mbGimmickInfo::m_AlterEgoDistance);
    type.field("m_EntryScale", &mbGimmickInfo::m_EntryScale);
    type.field("m_Bounds", &mbGimmickInfo::m_Bounds);
}

void mbAppear::describe(Type<mbAppear>& type) {
    type.field("m_WaitTime", &mbAppear::m_WaitTime);
    type.field("m_DefaultScale", &mbAppear::m_DefaultScale);
    type.field("m_lapTime", &mbAppear::m_lapTime);
}

// References whose component is gone are pruned just before the new one is added. Between two
// creations the list may hold empty references, which EnteringAtOrBelow skips.
void mbAppear::onCreate() {
    std::erase_if(s_Live, [](const Ref<mbAppear>& a) { return !a; });
    s_Live.push_back(Ref<mbAppear>(this));
}

bool mbAppear::EnteringAtOrBelow(const GameObject& root) {
    if (!root.activeInHierarchy()) return false;
    for (const auto& appear : s_Live) {
        const mbAppear* a = appear.get();
        const GameObject* host = a ? a->object().get() : nullptr;
        // Reached by the search when every object from its host up to the root is active itself.
        for (const Transform* t = host ? &host->transform() : nullptr; t && t->gameObject().activeSelf();
             t = t->parent())
            if (&t->gameObject() == &root) return true;
    }
    return false;
}

void mbAppear::onStart() {
    m_lapTime = 0;
}

// The scale is set from the old time before the time advances, and the time is capped at
// m_WaitTime, so full size is reached before the component goes. With a wait of 1, a scale of 2
// and frames of 0.4 the sizes are 0, 0.8, 1.6 and 2, and the fourth update destroys it. A wait of
// zero gives full size and removal on the first update.
void mbAppear::onUpdate() {
    float rate = m_WaitTime > 0 ? std::clamp(m_lapTime / m_WaitTime, 0.0f, 1.0f) : 1.0f;
    transform().setLocalScale(Vector3::one() * (m_DefaultScale * rate));
    if (!(m_lapTime < m_WaitTime)) {
        destroy(Ref<mbAppear>(this));
        return;
    }
    m_lapTime = std::min(m_WaitTime, m_lapTime + gameTime().deltaTime());
}

void mbGenEffect::describe(Type<mbGenEffect>& type) {
    type.field("m_EffectID", &mbGenEffect::m_EffectID);
}

void mbGenEffect::onStart() {
    if (auto* entryMan = mbEntryMan::Instance())
        entryMan->GenBundleEffect(transform().position(), GM::eElement::None, m_EffectID,
                                  transform().localScale().x);
}

}  // namespace Braxo::Play
