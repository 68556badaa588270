/*
 * Moves a gimmick with its host, keeps its HP bar current and fires its bullet pattern. Start-up
 * stores the gimmick's own scale and a visibility watcher; the base update then services the bar
 * and copies the host's position and scale, or destroys the gimmick once the host is gone. Launch
 * is gated by m_LaunchTimer, which LaunchTimerAction runs down beside the pattern that
 * LaunchAction plays. A kind that overrides onStart or onUpdate has to call the base steps it
 * needs itself.
 */
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/effects/will_render.h"

#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"
#include "battle/effects/material_color.h"
#include "battle/enemies/battle_time.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/hud/ui_bar.h"
#include "battle/party/calc.h"
#include "battle/runtime/map_entry.h"
#include "engine/base/format.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

void mbMonsterGimmickActionBase::describe(Type<mbMonsterGimmickActionBase>& type) {
    type.field("m_ActionTypeId", &mbMonsterGimmickActionBase::m_ActionTypeId);
    type.field("m_Health", &mbMonsterGimmickActionBase::m_Health);
    type.field("m_Life", &mbMonsterGimmickActionBase::m_Life);
}

void mbMonsterGimmickActionBase::Damage(int64_t, int, bool) {}
void mbMonsterGimmickActionBase::SetParams(const std::vector<float>&) {}
float mbMonsterGimmickActionBase::BattleDeltaTime() {
    return battleDeltaTime();
}

void mbMonsterGimmickActionBase::onStart() {
    BaseStart();
}
void mbMonsterGimmickActionBase::onUpdate() {
    BaseUpdate();
}

void mbMonsterGimmickActionBase::BaseStart() {
    // Has to be read before the first FollowHost, which overwrites the scale with the host's times
    // this factor: a start scale of 0.5 on a host of scale 2 gives 1.
    m_StartScale = transform().localScale().x;
    m_OutTime = 0;
    if (m_StageObj) m_MapEntry = m_StageObj->getComponentInChildren<mbMapEntry>(true);
    if (auto renderer = getComponentInChildren<Renderer>()) m_WillRender = mbWillRender::Watch(*renderer);
}

void mbMonsterGimmickActionBase::HPBarUpdate() {
    // A count of 0 means no bar is being served, so a hit has to raise m_HPBarCount as well as
    // m_DirtyHP.
    if (m_HPBarCount <= 0) return;
    m_HPBarCount -= gameTime().deltaTime();
    if (m_HPBarCount < 0) {
        m_HPBarCount = 0;
        if (auto* bar = m_HPBar.get()) bar->m_TargetObj = {};
        m_HPBar = {};
    }
    // The dirty flag stays set until a bar is there to take the value. Health 250 of life 1000
    // gives a rate of 0.25; a life of 0 gives 0 instead of a division by zero.
    if (auto* bar = m_HPBar.get(); bar && m_DirtyHP) {
        bar->m_Rate = m_Life > 0 ? static_cast<float>(m_Health) / static_cast<float>(m_Life) : 0;
        m_DirtyHP = false;
    }
}

void mbMonsterGimmickActionBase::FollowHost() {
    GameObject* host = m_TargetObj.get();
    if (!host) {
        destroy(object());
        return;
    }
    transform().setPosition(host->transform().position() + m_TargetOffset);
    transform().setLocalScale(host->transform().localScale() * m_StartScale);
}

void mbMonsterGimmickActionBase::BaseUpdate() {
    HPBarUpdate();
    FollowHost();
}

bool mbMonsterGimmickActionBase::WillRender() const {
    auto watcher = m_WillRender.get();
    return watcher && watcher->Visible();
}

void mbMonsterGimmickActionBase::SetElementColor() {
    // The first element tint under the gimmick shows its element.
    if (auto tint = getComponentInChildren<Eff_MaterialColor>(true)) tint->_attributeID = m_Element;
}

void mbMonsterGimmickActionBase::Launch(float offsetAngle) {
    if (m_LaunchTimer == 0) startRoutine(LaunchAction(offsetAngle));
}

Routine mbMonsterGimmickActionBase::LaunchTimerAction() {
    m_LaunchTimer = m_LaunchInterval;
    for (;;) {
        co_await nextFrame();
        m_LaunchTimer -= BattleDeltaTime();
        if (m_LaunchTimer <= 0) break;
    }
    // Launch tests for exactly 0, and the countdown can end below it, so the timer is set back to
    // 0 to open the gate again.
    m_LaunchTimer = 0;
}

Routine mbMonsterGimmickActionBase::LaunchAction(float offsetAngle) {
    mbBulletMan* bullets = mbBulletMan::Instance();
    if (!bullets || m_BulletPatternIndex.empty()) co_return;
    const int p = m_BulletPatternIndex[0];
    // An index outside the table or an empty entry ends the routine before the launch timer
    // starts, so the next Launch is not held back.
    if (p < 0 || p >= static_cast<int>(bullets->m_BulletLaunchPattern.size()) ||
        !bullets->m_BulletLaunchPattern[static_cast<size_t>(p)]) {
        co_await nextFrame();
        co_return;
    }
    // Started before the pattern's own wait, so the interval runs from one launch start to the
    // next, not from the end of the volley.
    if (m_LaunchInterval > 0) startRoutine(LaunchTimerAction());
    const auto pat = bullets->m_BulletLaunchPattern[static_cast<size_t>(p)];
    for (float wait = pat->m_WaitLaunch; wait > 0; wait -= BattleDeltaTime()) co_await nextFrame();
    auto lp = getComponentInChildren<mbLaunchPosition>(true);
    std::vector<float> aim(std::max<size_t>(pat->m_BulletLaunchBaseTable.size(), 1), 0);
    for (int i = 0; i < pat->m_LaunchNumber; ++i) {
        // A gimmick broken during a volley stops firing. An unseen one skips the launch but still
        // uses it up, since i goes on.
        if (m_Health == 0) co_return;
        if (WillRender()) {
            Ref<GameObject> origin(&gameObject());
            if (lp) {
                const int point = pat->m_LaunchPoint;
                if (point >= 200)
                    // A fixed point of the screen, held by a child of the gimmick's own.
                    origin =
                        cCalc::GetExtraTransform(point, pat->m_SpecialPos, origin, format("launchPos{0}", p));
                else if (point >= 0 && point < static_cast<int>(lp->m_PositionObject.size()) &&
                         lp->m_PositionObject[static_cast<size_t>(point)])
                    origin = lp->m_PositionObject[static_cast<size_t>(point)];
            }
            // With an offset of 270 and a rotation of 15, launches 0, 1 and 2 are passed the
            // angles 270, 285 and 300.
            for (size_t j = 0; j < pat->m_BulletLaunchBaseTable.size(); ++j)
                bullets->LaunchBullet(aim[j], i == 0, *origin, pat->m_BulletLaunchBaseTable[j],
                                      offsetAngle + static_cast<float>(i) * pat->m_RotateAngle,
                                      static_cast<int>(m_Element) - 1, mbBulletMan::eBulletType::ENEMY_BULLET,
                                      0, m_TableIndex, 11, m_DirectAttack, 0);
        }
        if (i + 1 >= pat->m_LaunchNumber) break;
        // The next launch waits at least a frame, also for an interval of 0 or less.
        float wait = pat->m_LaunchInterval;
        do {
            co_await nextFrame();
            wait -= gameTime().deltaTime();
        } while (wait > 0);
    }
}

}  // namespace Braxo::Play
