/*
 * Keeps a small bar over its target: each update first decides whether the bar may live on, then
 * projects the target's position into the HUD's grid and applies the rate. m_TargetObj must be set
 * before the first update, or the bar destroys itself.
 */
#include "battle/hud/ui_bar.h"

#include "battle/collision/info.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "engine/render/camera.h"

namespace Braxo::Play {

void mbUIBar::describe(Type<mbUIBar>& type) {
    type.field("m_Bar", &mbUIBar::m_Bar);
    type.field("m_BackGround", &mbUIBar::m_BackGround);
    type.field("m_OffsetWorldPos", &mbUIBar::m_OffsetWorldPos);
    type.field("m_OffsetPos", &mbUIBar::m_OffsetPos);
    type.field("m_Rate", &mbUIBar::m_Rate);
    type.field("m_DestroyTime", &mbUIBar::m_DestroyTime);
}

void mbUIBar::onStart() {
    if (m_DestroyTime > 0) destroy(object(), m_DestroyTime);
}

void mbUIBar::onUpdate() {
    if (!m_TargetObj) {
        destroy(object());
        return;
    }
    // HP is read from the target's root object, and without a root the bar stays.
    Ref<GameObject> root = mbInfo::GetRootObject(m_TargetObj);
    if (root && cCalc::GetHP(root) == 0) {
        destroy(object());
        return;
    }
    mbUIMan* ui = mbUIMan::Instance();
    if (ui && ui->MainCamera())
        transform().setLocalPosition(
            ui->ConvToUIPos(m_TargetObj->transform().position() + m_OffsetWorldPos, false));
    if (m_Bar) m_Bar->transform().setLocalScale({m_Rate, 1, 1});
}

}  // namespace Braxo::Play
