// Waves of stock blocks in Normal stages, and the stock queue with the live group in the others.
#include "battle/runtime/battle_links.h"
#include "battle/runtime/stage_entry.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

constexpr float ENEMY_REMAIN_GRACE = 0.5f;  // seconds "nothing left" must hold before it is answered

}  // namespace

void mbStageEntry::AddObjectToEnemyGroupList(Ref<GameObject> obj, cEnemyGroupList groupList,
                                             cEnemyGroup::eCategory cate) {
    if (!obj) return;
    if (groupList) groupList->emplace_back(cate, obj);
    if (m_NextIsStock) {
        m_EnemyRemainTimer = 0;
        m_EnemyGroupList.push_back(obj);
    }
}

void mbStageEntry::sweepLiveGroup() {
    if (m_EnemyGroupList.empty()) return;
    for (auto& obj : m_EnemyGroupList)
        if (obj) return;
    m_EnemyGroupList.clear();
}

Routine mbStageEntry::EntryObjectAction(int32_t idx) {
    auto group = std::make_shared<std::vector<cEnemyGroup>>();
    int32_t k = idx;
    EntryObjectNext(k, 0, false, group);
    co_await nextFrame();
    while (true) {
        if (k == static_cast<int32_t>(m_Data.size()) - 1 || !isStockBlock(k + 1)) co_return;
        while (!group->empty()) {
            int waiting = 0, alive = 0, escaped = 0;
            for (auto& entry : *group) {
                using eCategory = cEnemyGroup::eCategory;
                if (entry.m_Category == eCategory::None || entry.m_Category == eCategory::Dead) continue;
                if (entry.m_Category == eCategory::Wait) {
                    if (entry.m_Object) ++waiting;
                    continue;
                }
                if (!entry.m_Object) {
                    ++escaped;
                    continue;
                }
                std::optional<int64_t> health = links::waveMemberHealth(*entry.m_Object, entry.m_Category);
                if (!health) continue;
                if (*health > 0)
                    ++alive;
                else
                    entry.m_Category = eCategory::Dead;
            }
            if (escaped > 0) co_return;
            if (waiting == 0 && alive == 0) break;
            co_await nextFrame();
        }
        group->clear();
        ++k;
        EntryObjectNext(k, 0, false, group);
        co_await nextFrame();
    }
}

bool mbStageEntry::EnemyRemain() {
    if (m_EnemyRemainTimer > 0) {
        if (!links::timeStop()) m_EnemyRemainTimer -= gameTime().deltaTime();
        if (m_EnemyRemainTimer > 0) return true;
        m_EnemyRemainTimer = 0;
        if (m_EnemyGroupList.empty()) return false;
        for (auto& obj : m_EnemyGroupList)
            if (obj && (obj->name() == WAIT_OBJ_NAME || links::hpSum(*obj) > 0)) return true;
        return false;
    }
    if (!m_StockList.empty()) return true;
    // A block the scroll has yet to reach is still to come: a time-limit stage is not won before its
    // first wave.
    if (m_LastIndex < blockCount()) return true;
    for (auto& obj : m_EnemyGroupList)
        if (obj && links::hpSum(*obj) > 0) return true;
    m_EnemyRemainTimer = ENEMY_REMAIN_GRACE;
    return true;
}

void mbStageEntry::ClearStock() {
    m_StockList.clear();
    // The placeholders of the entries stopped here would keep the live group waiting for ever, so
    // that a time-limit stage could not be won.
    for (auto& placeholder : m_WaitPlaceholders)
        if (placeholder) destroy(placeholder);
    m_WaitPlaceholders.clear();
    stopAllRoutines();
}

}  // namespace Braxo::Play
