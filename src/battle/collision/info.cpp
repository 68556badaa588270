#include "battle/collision/info.h"

#include "engine/scene/engine.h"

namespace Braxo::Play {

bool isParticleLayer(eCollisionLayer layer) {
    switch (layer) {
        case eCollisionLayer::ENEMY_BULLET:
        case eCollisionLayer::BREAKABLE_BULLET:
        case eCollisionLayer::PLAYER_BULLET:
        case eCollisionLayer::ITEM:
        case eCollisionLayer::SHOCK_CHAIN:
        case eCollisionLayer::OGRE:
        case eCollisionLayer::PAIR_ANNIHILATION:
            return true;
        default:
            return false;
    }
}

bool isColliderLayer(eCollisionLayer layer) {
    switch (layer) {
        case eCollisionLayer::ENEMY_LASER:
        case eCollisionLayer::PLAYER_LASER:
        case eCollisionLayer::PLAYER_SHIELD:
        case eCollisionLayer::PLAYER_LASER2:
            return true;
        default:
            return false;
    }
}

void cLifeTime::describe(Type<cLifeTime>& type) {
    type.field("m_InstanceId", &cLifeTime::m_InstanceId);
    type.field("m_SubIdx", &cLifeTime::m_SubIdx);
    type.field("m_Life", &cLifeTime::m_Life);
}

void mbInfo::describe(Type<mbInfo>& type) {
    type.field("m_CollisionLayer", &mbInfo::m_CollisionLayer);
    type.field("m_Comment", &mbInfo::m_Comment);
    type.field("m_LikeGate", &mbInfo::m_LikeGate);
    type.field("m_NonPenetrableWall", &mbInfo::m_NonPenetrableWall);
    type.field("m_NotSkillObjClear", &mbInfo::m_NotSkillObjClear);
}

void mbInfo::SetInvincible(float timer, eCauseInvincible cause) {
    if (!m_InvincibleBusy) {
        m_Invincible = timer;
        m_Cause = cause;
        startRoutine(InvincibleAction());
    } else if (cause == eCauseInvincible::BOMB) {
        m_Invincible += timer;
    }
}

Routine mbInfo::InvincibleAction() {
    m_InvincibleBusy = true;
    while (m_Invincible > 0) {
        m_Invincible = std::max(m_Invincible - gameTime().deltaTime(), 0.0f);
        co_await nextFrame();
    }
    m_Cause = eCauseInvincible::NONE;
    m_InvincibleBusy = false;
}

void mbInfo::SetIntervalInvincible(float timer, int instanceId, int subIdx) {
    if (m_InvLife.empty()) {
        m_InvLife.resize(LIFE_TIME_UNIT);
        m_InvLifeIdx = 0;
    } else if (m_InvLifeIdx >= static_cast<int>(m_InvLife.size())) {
        m_InvLife.resize(m_InvLife.size() + LIFE_TIME_UNIT);
    }
    m_InvLife[static_cast<size_t>(m_InvLifeIdx++)] = {instanceId, subIdx, timer};
}

bool mbInfo::IsInvincible(int instanceId, int subIdx) const {
    for (int i = 0; i < m_InvLifeIdx && i < static_cast<int>(m_InvLife.size()); ++i) {
        const cLifeTime& record = m_InvLife[static_cast<size_t>(i)];
        if (record.m_InstanceId == instanceId && record.m_SubIdx == subIdx) return record.m_Life > 0;
    }
    return false;
}

void mbInfo::onUpdate() {
    AgeIntervals(gameTime().deltaTime());
}

// At most one live record moves into the first spent slot a frame; spent records left inside the
// used range have life 0 and never report invincibility.
void mbInfo::AgeIntervals(float dt) {
    if (m_InvLife.empty()) return;
    int firstSpent = -1;
    int lastLive = -1;
    const int used = std::min(m_InvLifeIdx, static_cast<int>(m_InvLife.size()));
    for (int i = 0; i < used; ++i) {
        cLifeTime& record = m_InvLife[static_cast<size_t>(i)];
        if (record.m_Life > 0) {
            record.m_Life -= dt;
            if (record.m_Life <= 0) {
                record.m_Life = 0;
                record.m_InstanceId = 0;
            }
        }
        if (record.m_Life > 0)
            lastLive = i;
        else if (firstSpent < 0)
            firstSpent = i;
    }
    if (used == 0 || lastLive < 0) {
        m_InvLife.clear();
        m_InvLifeIdx = 0;
        return;
    }
    if (firstSpent < 0) return;
    if (lastLive > firstSpent) {
        m_InvLife[static_cast<size_t>(firstSpent)] = m_InvLife[static_cast<size_t>(lastLive)];
        m_InvLife[static_cast<size_t>(lastLive)] = {};
        m_InvLifeIdx = lastLive;
    } else {
        m_InvLifeIdx = firstSpent;
    }
}

Ref<GameObject> mbInfo::GetRootObject(const GameObject* startObj) {
    for (const Transform* t = startObj ? &startObj->transform() : nullptr; t; t = t->parent()) {
        if (t->gameObject().getComponent<mbInfo>()) return Ref<GameObject>(&t->gameObject());
    }
    return {};
}

bool mbInfo::GetActive(const GameObject* startObj) {
    if (!startObj || !startObj->activeSelf()) return false;
    for (const Transform* t = &startObj->transform(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (!object.activeSelf()) return false;
        if (object.getComponent<mbInfo>()) return true;
    }
    return false;
}

}  // namespace Braxo::Play
