// Readers of a battle object for the battle math: its element, health and breakability, taken from
// the first of its small-enemy, boss, map-gimmick and monster-gimmick components.
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/enemies/monster_gimmick_action_base.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/party/calc.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"

namespace Braxo::Play {

namespace {

// The enemy and boss are searched in the object and its active descendants, the gimmicks on the
// object itself; the first found answers.
struct BattleObject {
    mbEnemyActionBase* enemy = nullptr;
    mbBossActionMain* boss = nullptr;
    mbGimmickActionBase* mapGimmick = nullptr;
    mbMonsterGimmickActionBase* monsterGimmick = nullptr;

    explicit BattleObject(const GameObject* obj) {
        if (!obj) return;
        if ((enemy = obj->getComponentInChildren<mbEnemyActionBase>().get())) return;
        if ((boss = obj->getComponentInChildren<mbBossActionMain>().get())) return;
        if ((mapGimmick = obj->getComponent<mbGimmickActionBase>().get())) return;
        monsterGimmick = obj->getComponent<mbMonsterGimmickActionBase>().get();
    }
};

bool contains(const std::vector<int>& list, int value) {
    for (int v : list)
        if (v == value) return true;
    return false;
}

}  // namespace

GM::eElement cCalc::GetElement(const Ref<GameObject>& obj) {
    BattleObject b(obj.get());
    if (b.enemy) return b.enemy->m_Element;
    if (b.boss) return b.boss->element();
    if (b.mapGimmick) return b.mapGimmick->m_Element;
    if (b.monsterGimmick) return b.monsterGimmick->m_Element;
    return GM::eElement::None;
}

int64_t cCalc::GetHP(const Ref<GameObject>& obj) {
    BattleObject b(obj.get());
    if (b.enemy) return b.enemy->m_Health;
    if (b.boss) return b.boss->health();
    if (b.mapGimmick) return b.mapGimmick->m_Health;
    if (b.monsterGimmick) return b.monsterGimmick->m_Health;
    return 0;
}

int64_t cCalc::GetHPSum(const Ref<GameObject>& obj) {
    BattleObject b(obj.get());
    if (b.boss) return b.boss->healthSum();
    return GetHP(obj);
}

bool cCalc::GetBreakable(const Ref<GameObject>& obj) {
    BattleObject b(obj.get());
    if (b.enemy || b.boss) return true;
    if (b.mapGimmick) return contains(GimmickTable().BREAKABLE_MAP_GIMMICK, b.mapGimmick->m_ActionTypeId);
    if (b.monsterGimmick)
        return contains(GimmickTable().BREAKABLE_ZAKO_GIMMICK, b.monsterGimmick->m_ActionTypeId);
    return false;
}

}  // namespace Braxo::Play
