// Critical marks, defeat numbers, the small HP bars of enemies and gimmicks, and the styling of
// number texts by critical hit and element relation.
#include "battle/bullets/bullet_man.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/hud/hud_util.h"
#include "battle/hud/ui_bar.h"
#include "battle/hud/ui_blink_text.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/tuning_tables.h"
#include "engine/base/numbers.h"
#include "engine/physics/collider.h"

namespace Braxo::Play {

namespace {

// Defeat numbers carry only the plain colours: 0 neutral, 1 weak, 2 resist.
int defeatColour(int updown) {
    // A value outside -1 to 1 counts as neutral here, whereas GetDamageOption leaves its outputs
    // untouched for it.
    return updown == -1 ? 2 : updown == 1 ? 1 : 0;
}

// Puts a bar under the shared parent with its scale and rotation reset, and ties it to the object
// it belongs to. The result is empty if the prefab cannot be made or holds no mbUIBar.
Ref<mbUIBar> makeBar(const Ref<GameObject>& prefab, const Ref<GameObject>& parent,
                     const Ref<GameObject>& target) {
    Ref<GameObject> made = instantiate(*prefab, &parent->transform(), false);
    if (!made) return {};
    made->transform().setLocalScale({1, 1, 1});
    made->transform().setLocalRotation(Quaternion::identity());
    auto bar = made->getComponentInChildren<mbUIBar>(true);
    if (bar) bar->m_TargetObj = target;
    return bar;
}

}  // namespace

void mbUIMan::DefeatEnemyScore(const Ref<GameObject>& enemy, int64_t value, int updown, Vector3 pos,
                               float fontSize) {
    // The component test lets each of the three defeat methods act only on its own kind of object.
    if (!enemy || !enemy->getComponent<mbEnemyActionBase>()) return;
    if (mbBulletMan* bullets = mbBulletMan::Instance())
        bullets->LaunchNumbers(pos, value, fontSize, defeatColour(updown), false, false);
}

void mbUIMan::DefeatBossScore(const Ref<GameObject>& boss, int64_t value, int updown, Vector3 pos,
                              float fontSize) {
    if (!boss || !boss->getComponent<mbBossActionMain>()) return;
    if (mbBulletMan* bullets = mbBulletMan::Instance())
        bullets->LaunchNumbers(pos, value, fontSize, defeatColour(updown), true, false);
}

void mbUIMan::DefeatGimmickScore(const Ref<GameObject>& gimmick, int64_t value, int updown, float fontSize) {
    if (!gimmick || !gimmick->getComponent<mbGimmickActionBase>()) return;
    Ref<GameObject> target;
    // Only the position is needed; the target that GimmickDispPos also fills in is not used for a
    // defeat number.
    const Vector3 pos = GimmickDispPos(target, gimmick);
    if (mbBulletMan* bullets = mbBulletMan::Instance())
        bullets->LaunchNumbers(pos, value, fontSize, defeatColour(updown), false, false);
}

void mbUIMan::EnemyDamage(const Ref<GameObject>& enemy, int64_t, int, bool critical, Vector3 pos) {
    if (critical) DispCritical(pos);
    auto action = enemy ? enemy->getComponent<mbEnemyActionBase>() : Ref<mbEnemyActionBase>();
    // The bar is made at the first damage that leaves health. Later hits find m_HPBar already set,
    // and an enemy felled by a single blow never gets one.
    if (!action || !m_EnemyHPOrg || !m_EnemyBarObj || action->m_HPBar || action->m_Health <= 0) return;
    action->m_HPBar = makeBar(m_EnemyHPOrg, m_EnemyBarObj, action->m_ShotCollision);
}

void mbUIMan::BossDamage(const Ref<GameObject>& boss, int64_t, int, bool critical, Vector3 pos) {
    // A boss gets no small bar here, only the critical mark.
    if (critical && boss && boss->getComponent<mbBossActionMain>()) DispCritical(pos);
}

void mbUIMan::GimmickDamage(const Ref<GameObject>& gimmick, int64_t, int, bool critical) {
    auto action = gimmick ? gimmick->getComponent<mbGimmickActionBase>() : Ref<mbGimmickActionBase>();
    if (!action) return;
    Ref<GameObject> target;
    // Worked out for every hit, not just critical ones, because the bar needs the target as well.
    // Without a sphere or box collider the target stays empty.
    const Vector3 point = GimmickDispPos(target, gimmick);
    if (critical) DispCritical(point);
    if (!m_EnemyHPOrg || !m_EnemyBarObj || action->m_HPBar || action->m_Health <= 0) return;
    action->m_HPBar = makeBar(m_EnemyHPOrg, m_EnemyBarObj, target);
}

void mbUIMan::MonsterGimmickDamage(const Ref<GameObject>& gimmick, int64_t, int, bool critical) {
    auto action =
        gimmick ? gimmick->getComponent<mbMonsterGimmickActionBase>() : Ref<mbMonsterGimmickActionBase>();
    if (!action) return;
    auto collider = gimmick->getComponentInChildren<Collider>();
    if (!collider) return;
    if (critical) {
        // These values stand for a collider that is neither sphere nor box: the mark then goes one
        // unit in front of the collider's origin.
        Vector3 centre{};
        float reach = 1;
        if (auto sphere = gimmick->getComponentInChildren<SphereCollider>()) {
            centre = sphere->center();
            reach = sphere->radius();
        } else if (auto box = gimmick->getComponentInChildren<BoxCollider>()) {
            centre = box->center();
            reach = box->size().x;
        }
        // The point is built in the collider's own space and then taken into the world. A sphere
        // at (0, 1, 0) with radius 2 gives (0, 1, 2) before the transform.
        DispCritical(collider->transform().transformPoint(centre + Vector3::forward() * reach));
    }
    if (!m_EnemyHPOrg || !m_EnemyBarObj || action->m_HPBar || action->m_Health <= 0) return;
    action->m_HPBar = makeBar(m_EnemyHPOrg, m_EnemyBarObj, collider->object());
}

// Moves the mark into the area where critical marks may appear, then launches it. The area is a
// four-sided shape whose left and right borders can slant, so z is clamped first and the x limits
// are taken at that z.
void mbUIMan::DispCritical(Vector3 pos) {
    // The borders are worked out at the first critical hit and reused. If the cCalc corners or the
    // table's area change later, m_CriticalRangeSet must be cleared for that to take effect.
    if (!m_CriticalRangeSet) {
        const Rect r = EtcTable().UI_CRITICAL_AREA;
        const Vector3 p00 = cCalc::m_movePos00, p10 = cCalc::m_movePos10, p01 = cCalc::m_movePos01,
                      p11 = cCalc::m_movePos11;
        m_CriticalZMin = lerp(p00.z, p11.z, r.yMin());
        m_CriticalZMax = lerp(p00.z, p11.z, r.yMax());
        // Each side border needs an x at both ends. With p00.x -10, p10.x 10, p01.x -14, p11.x 14
        // and xMin 0.1, the left border runs from -8 to -11.2.
        m_Critical_x0010a = lerp(p00.x, p10.x, r.xMin());
        m_Critical_x0111a = lerp(p01.x, p11.x, r.xMin());
        m_Critical_x0010b = lerp(p00.x, p10.x, r.xMax());
        m_Critical_x0111b = lerp(p01.x, p11.x, r.xMax());
        m_CriticalRangeSet = true;
    }
    // The limits are ordered first because the corners may run either way in z, and a clamp needs
    // the smaller one in front.
    pos.z = clamp(pos.z, std::min(m_CriticalZMin, m_CriticalZMax), std::max(m_CriticalZMin, m_CriticalZMax));
    const float depth = m_CriticalZMax - m_CriticalZMin;
    // Since z already lies between the limits, t stays within 0 to 1; an area without depth uses
    // 0. In the example above, t = 0.5 puts the left border at -9.6.
    const float t = depth != 0 ? (pos.z - m_CriticalZMin) / depth : 0.0f;
    const float left = lerp(m_Critical_x0010a, m_Critical_x0111a, t);
    if (pos.x < left) {
        pos.x = left;
    } else {
        const float right = lerp(m_Critical_x0010b, m_Critical_x0111b, t);
        if (pos.x > right) pos.x = right;
    }
    if (mbBulletMan* bullets = mbBulletMan::Instance()) bullets->LaunchCritical(pos);
}

// Finds the named child or makes an empty one, so repeated calls reuse a single object. The result
// is empty only for an empty parent or if creation fails.
Ref<GameObject> mbUIMan::FindTransform(const Ref<GameObject>& parent, std::string_view name) {
    if (!parent) return {};
    if (auto found = hud::child(parent, name)) return found;
    Ref<GameObject> made = GameObject::create(std::string(name));
    made->transform().setParent(&parent->transform(), false);
    return made;
}

// Finds the point on the forward side of the collider where numbers and marks appear. A sphere is
// preferred to a box; with neither, the gimmick's own position is returned and target is left as
// the caller had it.
Vector3 mbUIMan::GimmickDispPos(Ref<GameObject>& target, const Ref<GameObject>& gimmick) {
    if (!gimmick) return {};
    Vector3 local;
    Ref<Collider> collider;
    if (auto sphere = gimmick->getComponentInChildren<SphereCollider>()) {
        local = sphere->center() + Vector3::forward() * sphere->radius();
        collider = sphere;
    } else if (auto box = gimmick->getComponentInChildren<BoxCollider>()) {
        // Half the depth reaches from the centre to the front face: a box of depth 4 around the
        // origin gives (0, 0, 2).
        local = box->center() + Vector3::forward() * (box->size().z / 2);
        collider = box;
    } else {
        return gimmick->transform().position();
    }
    const Vector3 world = collider->transform().transformPoint(local);
    // The point is also kept as a child of the collider, so a bar tied to it moves along with the
    // gimmick between hits. Each call sets it anew.
    Ref<GameObject> dummy = FindTransform(collider->object(), "DummyPos");
    dummy->transform().setPosition(world);
    target = dummy;
    return world;
}

void mbUIMan::GetDamageOption(bool critical, int updown, float& size, int& colorId) const {
    // Neither output is written for an unknown relation, so the caller must give both a value
    // beforehand.
    if (updown < -1 || updown > 1) return;
    if (!critical) {
        size = updown == 0 ? m_NormalScale : updown == -1 ? m_ResistScale : m_WeakScale;
        // Plain hits use colours 0 neutral, 1 weak and 2 resist; critical hits use the same order
        // from 3 on, so a critical on a weakness is 4.
        colorId = updown == 0 ? 0 : updown == -1 ? 2 : 1;
    } else {
        size = updown == 0 ? m_CriticalScale : updown == -1 ? m_CriticalRScale : m_CriticalWScale;
        colorId = updown == 0 ? 3 : updown == -1 ? 5 : 4;
    }
}

// Meant to run once for each number: every call adds another blink component and multiplies the
// font size again.
void mbUIMan::SetDamageOption(const Ref<GameObject>& number, bool critical, int updown) {
    if (!number) return;
    auto blink = number->addComponent<mbUIBlinkText>();
    blink->m_FadeTime = m_CriticalFadeTime;
    if (updown >= -1 && updown <= 1) {
        // The cycle goes from a to b at half time and back to a, so it can repeat without a jump
        // in colour.
        auto keys = [](Color a, Color b) {
            return std::vector<cColorValue>{
                {a.r, a.g, a.b, a.a, 0}, {b.r, b.g, b.b, b.a, 0.5f}, {a.r, a.g, a.b, a.a, 1}};
        };
        float size = 1;
        if (!critical) {
            const Color c = updown == 0 ? m_NormalColor : updown == -1 ? m_ResistColor : m_WeakColor;
            // A plain hit gets the same colour at all three keys and so does not visibly blink.
            blink->m_Colors = keys(c, c);
            blink->m_BlinkSpeed = 1;
            size = updown == 0 ? m_NormalScale : updown == -1 ? m_ResistScale : m_WeakScale;
        } else {
            const Color a = updown == 0    ? m_CriticalColor1
                            : updown == -1 ? m_CriticalRColor1
                                           : m_CriticalWColor1;
            const Color b = updown == 0    ? m_CriticalColor2
                            : updown == -1 ? m_CriticalRColor2
                                           : m_CriticalWColor2;
            blink->m_Colors = keys(a, b);
            blink->m_BlinkSpeed = updown == 0    ? m_CriticalBlinkSpeed
                                  : updown == -1 ? m_CriticalRBlinkSpeed
                                                 : m_CriticalWBlinkSpeed;
            size = updown == 0 ? m_CriticalScale : updown == -1 ? m_CriticalRScale : m_CriticalWScale;
        }
        if (auto text = hud::first<Text>(number))
            text->setFontSize(toInt(size * static_cast<float>(text->fontSize())));
    }
    // Has to follow the settings above, since this first step of zero length works from the
    // colours and speed just given.
    blink->Step(0);
}

}  // namespace Braxo::Play
