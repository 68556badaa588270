// The map gimmicks that keep a parameter record but act only as map objects drifting with the map:
// the dynamite, the surprise damage obstacle, the two floor markers and the bit laser.
#include "battle/gimmicks/gimmick_action_015.h"
#include "battle/gimmicks/gimmick_action_016.h"
#include "battle/gimmicks/gimmick_action_017.h"
#include "battle/gimmicks/gimmick_action_018.h"
#include "battle/gimmicks/gimmick_action_020.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "engine/base/numbers.h"

namespace Braxo::Play {

// The record runs life, radius, element, attack. Life and health are set together so the gimmick
// starts at full health.
void mbGimmickAction015::SetParams(const std::vector<float>& vals) {
    m_Life = m_Health = toLong(Param(vals, 0, float(m_Life)));
    m_Radius = Param(vals, 1, m_Radius);
    m_Element = GM::eElement(toInt(Param(vals, 2)));
    // This read passes no fallback, so the size test is what preserves the existing attack when
    // the record is short.
    if (vals.size() > 3) m_Attack = toLong(Param(vals, 3));
}

void mbGimmickAction015::onUpdate() {
    // Drifts first so that visibility is judged at this frame's position.
    DriftWithMap();
    CheckVisible();
}

void mbGimmickAction015::describe(Type<mbGimmickAction015>& type) {
    type.field("m_Radius", &mbGimmickAction015::m_Radius);
}

// The order differs from the dynamite's: element, attack, radius, then an optional life.
void mbGimmickAction016::SetParams(const std::vector<float>& vals) {
    m_Element = GM::eElement(toInt(Param(vals, 0)));
    m_Attack = toLong(Param(vals, 1, float(m_Attack)));
    m_Radius = Param(vals, 2, m_Radius);
    if (vals.size() > 3) m_Life = m_Health = toLong(Param(vals, 3));
    // Score and coins come from the shared gimmick tuning, not from the record, and keep their
    // values when the party or its table is absent.
    if (auto party = mbPlayerMan::Instance(); party && party->gimmick()) {
        m_Score = party->gimmick()->SURPRISE_DAMAGE_OBSTACLE_SCORE;
        m_CoinNum = party->gimmick()->SURPRISE_DAMAGE_OBSTACLE_COIN_NUM;
    }
    // Has to follow the assignment of m_Element above, or it would work from the previous element.
    SetElementColor();
}

void mbGimmickAction016::onUpdate() {
    DriftWithMap();
    CheckVisible();
}

void mbGimmickAction016::describe(Type<mbGimmickAction016>& type) {
    type.field("m_Radius", &mbGimmickAction016::m_Radius);
}

void mbGimmickAction017::SetParams(const std::vector<float>& vals) {
    // The current value is passed as the fallback for a record without one.
    m_HealValue = toInt(Param(vals, 0, float(m_HealValue)));
}

void mbGimmickAction017::onUpdate() {
    DriftWithMap();
    CheckVisible();
}

void mbGimmickAction017::describe(Type<mbGimmickAction017>& type) {
    type.field("m_HealValue", &mbGimmickAction017::m_HealValue);
}

// This marker defines no SetParams here; its frame is the same drift and visibility check.
void mbGimmickAction018::onUpdate() {
    DriftWithMap();
    CheckVisible();
}

// The record runs element, life, attack, laser length, laser angle. All but the element pass their
// present values as fallbacks.
void mbGimmickAction020::SetParams(const std::vector<float>& vals) {
    m_Element = GM::eElement(toInt(Param(vals, 0)));
    m_Life = m_Health = toLong(Param(vals, 1, float(m_Life)));
    m_Attack = toLong(Param(vals, 2, float(m_Attack)));
    m_LaserLength = Param(vals, 3, m_LaserLength);
    m_LaserAngle = Param(vals, 4, m_LaserAngle);
}

void mbGimmickAction020::onUpdate() {
    DriftWithMap();
    CheckVisible();
}

void mbGimmickAction020::describe(Type<mbGimmickAction020>& type) {
    type.field("m_LaserLength", &mbGimmickAction020::m_LaserLength);
    type.field("m_LaserAngle", &mbGimmickAction020::m_LaserAngle);
}

}  // namespace Braxo::Play
