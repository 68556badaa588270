/*
 * Keeps a countdown on a renderer's object: a camera render refills it to WAIT_NUM, an update
 * takes one off, and Visible() holds while it is above zero. For a unit on the player layer the
 * countdown stands still during an opening wait and while its damage timer runs.
 */
#include "battle/effects/will_render.h"

#include <algorithm>

#include "battle/collision/info.h"
#include "battle/controller/player_action_base.h"
#include "battle/effects/effect_kit.h"

namespace Braxo::Play {

Ref<mbWillRender> mbWillRender::Watch(Renderer& renderer) {
    GameObject& host = renderer.gameObject();
    if (auto watcher = host.getComponent<mbWillRender>()) return watcher;
    return host.addComponent<mbWillRender>();
}

void mbWillRender::onStart() {
    m_EnterScreen = false;
    m_WillRender = 0;
    m_PlayerObj = mbInfo::GetRootObject(object());
    if (m_PlayerObj)
        if (auto info = m_PlayerObj->getComponent<mbInfo>();
            info && info->m_CollisionLayer == eCollisionLayer::PLAYER) {
            m_IsPlayer = true;
            m_PlayerWait = UNIT_CHANGE_WAIT;
        }
}

void mbWillRender::onWillRender(Camera&) {
    m_EnterScreen = true;
    m_WillRender = WAIT_NUM;
}

void mbWillRender::onUpdate() {
    // Nothing counts before the first render, so a unit's opening wait also starts only once a
    // camera has drawn it.
    if (!m_EnterScreen || m_WillRender < 1) return;
    if (m_IsPlayer) {
        m_PlayerWait = std::max(m_PlayerWait - EffectKit::FrameTime(), 0.0f);
        float damage = 0;
        if (m_PlayerObj)
            if (auto action = m_PlayerObj->getComponentInChildren<mbPlayerActionBase>(true))
                damage = action->GetDamageTimer();
        if (damage > 0 || m_PlayerWait > 0) return;
    }
    // From 2, one update without a render leaves 1, still visible; the second leaves 0.
    --m_WillRender;
}

void mbWillRender::describe(Type<mbWillRender>& type) {
    type.field("m_EnterScreen", &mbWillRender::m_EnterScreen);
    type.field("m_WillRender", &mbWillRender::m_WillRender);
    type.link("m_PlayerObj", &mbWillRender::m_PlayerObj);
    type.field("m_IsPlayer", &mbWillRender::m_IsPlayer);
    type.field("m_PlayerWait", &mbWillRender::m_PlayerWait);
}

}  // namespace Braxo::Play
