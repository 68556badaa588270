/*
 * Keeps a copy of a host enemy at a fixed direction from it, fading in while it slides out.
 * SetParams needs m_ParentObj to be set already, as it copies the host's values and works out the
 * direction. Setup starts the fade routine, and onUpdate places the copy relative to the host each
 * frame. Heading, motion and death follow the host, so the copy makes no movement decisions of its
 * own.
 */
#include "battle/enemies/enemy_action006.h"

#include "battle/bullets/gen_shadow.h"
#include "battle/enemies/battle_time.h"
#include "battle/enemies/character_fade.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/floor_navi.h"
#include "battle/runtime/gimmick_info.h"
#include "battle/runtime/stage_entry.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Braxo::Play {

void mbEnemyAction006::SetParams(const std::vector<float>& vals) {
    const float a = paramAt(vals, 0) * static_cast<float>(M_PI) / 180.0f;
    if (auto* parent = m_ParentObj.get()) {
        // The host's current health and stats are taken once here; later changes to them are not
        // carried over, apart from the death check in onUpdate.
        if (auto host = parent->getComponentInChildren<mbEnemyActionBase>(true)) {
            m_TableIndex = host->m_TableIndex;
            m_Id = host->m_Id;
            m_Element = host->m_Element;
            m_Attack = host->m_Attack;
            m_Life = host->m_Life;
            m_Health = host->m_Health;
            m_Level = host->m_Level;
            m_Coin = host->m_Coin;
            m_Attack2 = host->m_Attack2;
            m_LookAtPlayer = host->m_LookAtPlayer;
            m_AlterEgo = true;
        }
    }
    // The distance is 4 unless the stage has an entry component and this object's "entry" child
    // carries gimmick info.
    float d = 4;
    if (m_StageObj && m_StageObj->getComponentInChildren<mbStageEntry>(true)) {
        if (Transform* entry = transform().find("entry"))
            if (auto info = entry->gameObject().getComponent<mbGimmickInfo>()) d = info->m_AlterEgoDistance;
    }
    // Angle 0 points along +z and 90 along +x, so 90 degrees at distance 4 gives about (4, 0, 0).
    // This differs from the heading convention of m_Angle.
    m_Direction = {d * std::sin(a), 0, d * std::cos(a)};
}

void mbEnemyAction006::Setup(const Ref<mbShader>& s1) {
    m_Shader = s1;
    m_FadeSpeed = GimmickTable().ALTEREGO_FADE_SPEED;
    m_Alpha1 = m_Alpha2 = 0;
    // The copy starts unseen, drawn with the transparent shader.
    Fade().Hide(gameObject());
    if (auto shadow = getComponentInChildren<mbGenShadow>(true)) shadow->m_Alpha = 0;
    // Raised only after hiding, so the routine finds a gap between current and target alpha and
    // fades in from 0.
    m_Alpha2 = 1;
    startRoutine(AlphaAction());
}

CharacterFade mbEnemyAction006::Fade() const {
    return {SHADER_OPA, SHADER_TRA, m_Shader.get()};
}

Routine mbEnemyAction006::AlphaAction() {
    co_await seconds(0.01f);
    for (;;) {
        const float previous = m_Alpha1;
        if (m_Alpha1 != m_Alpha2) {
            const float step = battleDeltaTime() * m_FadeSpeed;
            // The step is limited at the target, so the two values become exactly equal and the
            // inequality test above turns false. At fade speed 1 a frame of 0.02 seconds adds
            // 0.02.
            m_Alpha1 = m_Alpha1 < m_Alpha2 ? std::min(m_Alpha1 + step, m_Alpha2)
                                           : std::max(m_Alpha1 - step, m_Alpha2);
            Fade().Apply(gameObject(), m_Alpha1, previous);
        }
        // Written every frame, even when the fade has settled, and looked up anew each time.
        if (auto shadow = getComponentInChildren<mbGenShadow>(true)) shadow->m_Alpha = m_Alpha1;
        co_await nextFrame();
    }
}

void mbEnemyAction006::onStart() {
    BaseStart();
    SetMotion(m_MoveMotion);
}

void mbEnemyAction006::onUpdate() {
    // Shares the fade speed but is a separate progress value from 0 to 1. At 0.5 with a distance
    // of 4 the copy stands 2 units from the host.
    if (m_FadeRate < 1) m_FadeRate = std::min(1.0f, m_FadeRate + battleDeltaTime() * m_FadeSpeed);
    GameObject* parent = m_ParentObj.get();
    auto host = parent ? parent->getComponentInChildren<mbEnemyActionBase>(true) : Ref<mbEnemyActionBase>();
    // Without a host the copy is neither moved nor defeated here; only the base step still runs.
    if (host) {
        if (host->m_Health > 0) {
            m_Offset = m_Direction * m_FadeRate;
            const Vector3 hostPos = parent->transform().position();
            if (mbFloorNavi* navi = mbFloorNavi::Instance()) {
                const auto mode =
                    IsFly ? mbFloorNavi::eCheckType::FLOATING_TYPE : mbFloorNavi::eCheckType::WALKING_TYPE;
                const float scale = m_GimmickInfo ? m_GimmickInfo->m_EntryScale : 0;
                const Vector3 probe =
                    m_Velocity.sqrMagnitude() > 0 ? m_Velocity.normalized() * scale : Vector3();
                // The floor query runs from the host's position to the wanted place, both shifted
                // ahead by the probe, and the shift is taken off the result again. The cached map
                // and triangle indices are handed in with each query.
                transform().setPosition(navi->GetFloor(hostPos + probe, hostPos + m_Offset + probe, mode,
                                                       scale, m_CacheMap, m_CacheTri) -
                                        probe);
            } else {
                transform().setPosition(hostPos + m_Offset);
            }
            m_Angle = host->m_Angle;
            SetAngle();
            // Comparing first fires the animator trigger on a change of motion rather than on
            // every frame.
            if (host->m_MotionId != m_MotionId) SetMotion(host->m_MotionId);
        } else if (m_Health > 0) {
            m_Health = 0;
            FireTrigger("Dead");
        }
    }
    BaseUpdate();
}

}  // namespace Braxo::Play
