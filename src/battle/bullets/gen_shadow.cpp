/*
 * Attaches one particle of a shared shadow container to this object and keeps its size and colour
 * up to date. Two routines start together and meet in m_Index: the first waits for the managers,
 * launches the particle, fills its slot and then follows the object's scale, while the second
 * waits until m_Index is set and then drives the alpha. The slot lives in the container's
 * m_ShadowWork, so both routines check that the container and the slot still exist before each
 * write.
 */
#include "battle/bullets/gen_shadow.h"

#include "battle/bullets/bullet_bundle_11.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/info.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/material_color.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/appear.h"
#include "battle/runtime/map_entry.h"
#include "engine/base/numbers.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

void mbGenShadow::describe(Type<mbGenShadow>& type) {
    type.field("m_Alpha", &mbGenShadow::m_Alpha);
    type.field("m_Color", &mbGenShadow::m_Color);
    type.field("m_Dead", &mbGenShadow::m_Dead);
    type.field("m_Idx", &mbGenShadow::m_Idx);
    type.field("m_MagicCircleScale", &mbGenShadow::m_MagicCircleScale);
}

void mbGenShadow::onStart() {
    startRoutine(ScaleAction());
    startRoutine(AlphaAction());
}

Routine mbGenShadow::ScaleAction() {
    m_Attribute = -1;
    if (m_Idx > mbBulletMan::SHADOW_RESERVE_BASE_IDX) {
        // Without a root object the attribute stays -1, which later selects white when the
        // container has no element tint.
        if (auto root = mbInfo::GetRootObject(object()))
            m_Attribute = static_cast<int>(cCalc::GetElement(root)) - 1;
    }
    while (!mbBulletMan::Instance()) co_await nextFrame();
    while (!mbPlayerMan::Instance()) co_await nextFrame();
    while (!mbBulletMan::Instance() || !mbBulletMan::Instance()->LoadDone()) co_await nextFrame();
    while (!mbMapEntry::Instance()) co_await nextFrame();
    auto player = mbPlayerMan::Instance();
    // On maps without shadows the routine ends before anything is launched. This holds for magic
    // circles as well.
    if (player && player->etc() && IsNoShadowMap(*player->etc(), mbMapEntry::Instance()->m_MapID)) co_return;

    m_BulletMan = Ref<mbBulletMan>(mbBulletMan::Instance());
    m_ShadowObj = m_BulletMan->LaunchShadow(gameObject(), m_Attribute, m_Idx);
    const float factor = m_Idx == mbBulletMan::SHADOW_RESERVE_BASE_IDX ? 1 : m_MagicCircleScale;
    m_Bullets = m_ShadowObj ? m_ShadowObj->getComponent<mbBulletBundle11>() : Ref<mbBulletBundle11>();
    if (!m_Bullets) co_return;
    // The slot is that of the latest emission: an m_EmitNum of 8 gives slot 7. It must be read
    // straight after the launch, before another object emits into the same container.
    m_Index = m_Bullets->m_EmitNum - 1;
    // The work list must be at least as long as the particle list, since both share the index. It
    // only grows here, so the slots of other objects keep their contents.
    if (m_Bullets->m_ShadowWork.size() < m_Bullets->m_Particles.size())
        m_Bullets->m_ShadowWork.resize(m_Bullets->m_Particles.size());
    if (m_Index < 0 || m_Index >= static_cast<int>(m_Bullets->m_ShadowWork.size())) co_return;
    cShadowWork& slot = m_Bullets->m_ShadowWork[static_cast<size_t>(m_Index)];
    slot.m_TargetObj = object();
    Color color = m_Color;
    if (m_Idx != mbBulletMan::SHADOW_RESERVE_BASE_IDX) {
        // A magic circle takes its element's colour: from the container's element tint when it has
        // one, else from its own element colours.
        if (auto tint = m_ShadowObj->getComponentInChildren<Eff_MaterialColor>(true)) {
            color = EffectKit::ElementColor(tint->_attributeColors, static_cast<int>(tint->_attributeID));
        } else {
            const auto& colors = m_Bullets->m_AttributeColor.m_Colors;
            color = m_Attribute >= 0 && m_Attribute < static_cast<int>(colors.size())
                        ? colors[static_cast<size_t>(m_Attribute)]
                        : Color(1, 1, 1, 1);
        }
    }
    color.a *= m_Alpha;
    slot.m_Color = color;
    // Only the x scale counts. A world scale of 2 with a circle scale of 1.5 gives size 3.
    slot.m_Size = transform().lossyScale().x * factor;
    for (;;) {
        auto* parent = transform().parent();
        // Size is followed only under a parent with mbAppear; otherwise the size set above stays.
        if (!parent || !parent->gameObject().getComponent<mbAppear>()) co_return;
        if (!m_Bullets || m_Index >= static_cast<int>(m_Bullets->m_ShadowWork.size())) co_return;
        // Indexed afresh in each frame, because another object may have resized the list during
        // the wait and a kept reference would dangle.
        m_Bullets->m_ShadowWork[static_cast<size_t>(m_Index)].m_Size = transform().lossyScale().x * factor;
        co_await nextFrame();
    }
}

Routine mbGenShadow::AlphaAction() {
    while (m_Index < 0) co_await nextFrame();
    auto root = mbInfo::GetRootObject(object());
    float smoothed = m_Alpha;
    for (;;) {
        if (!root || m_Dead || !m_Bullets || m_Index >= static_cast<int>(m_Bullets->m_ShadowWork.size()))
            co_return;
        // Covers half the remaining distance per frame: if m_Alpha drops from 1 to 0, the values
        // are 0.5, 0.25, 0.125 and so on.
        smoothed = lerp(smoothed, m_Alpha, 0.5f);
        cShadowWork& slot = m_Bullets->m_ShadowWork[static_cast<size_t>(m_Index)];
        if (m_Idx == mbBulletMan::SHADOW_RESERVE_BASE_IDX) {
            // Rebuilt from m_Color in each frame, so a change of colour shows at once and raising
            // m_Alpha again brings the shadow back.
            slot.m_Color = m_Color;
            slot.m_Color.a = m_Color.a * smoothed;
        } else {
            slot.m_Color.a *= smoothed;
        }
        co_await nextFrame();
    }
}

}  // namespace Braxo::Play
