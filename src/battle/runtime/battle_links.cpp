/*
 * Forwards small questions and orders from the battle runtime to the singletons, tables and
 * components that hold the answers, and keeps no state of its own. A missing HUD, party, bullet
 * manager or boss is reported as false, null or an empty optional, so a caller can ask before they
 * exist. The screen corner functions copy cCalc's static floor points as they stand at the call.
 * Several others search a given object's components for the behaviour they need.
 */
#include "battle/runtime/battle_links.h"

#include "battle/bullets/bullet_man.h"
#include "battle/enemies/boss_action_main.h"
#include "battle/enemies/enemy_action_base.h"
#include "battle/gimmicks/generate.h"
#include "battle/gimmicks/gimmick_action_base.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/gimmick_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "core/game_setting.h"
#include "engine/render/camera.h"

namespace Braxo::Play::links {

Ref<Camera> mainCamera(bool clearCamera) {
    return cCalc::GetMainCamera(clearCamera);
}

// Solves p + (w - p) * t for y = 0. A camera at height 10 whose far point lies at height -30 gives
// t = 10 / 40 = 0.25, a quarter of the way to that point. The two heights must differ, since their
// difference is the divisor.
Vector3 viewportFloorPoint(const Camera& camera, Vector2 viewport) {
    Vector3 p = camera.transform().position();
    Vector3 w = camera.viewportToWorldPoint(Vector3(viewport.x, viewport.y, camera.farClip()));
    return p + (w - p) * (p.y / (p.y - w.y));
}

std::array<Vector3, 4> screenFloorCorners() {
    return {cCalc::m_wp00, cCalc::m_wp10, cCalc::m_wp01, cCalc::m_wp11};
}

Vector3 bottomLeftFloorPoint() {
    return cCalc::m_wp00;
}

Vector3 cameraFloorPos(Vector3 world) {
    return cCalc::GetFloorPos(cCalc::GetMainCamera(false), world);
}

Vector2 worldToViewport(Vector3 world) {
    auto camera = cCalc::GetMainCamera(false);
    // Without a main camera the answer is a default Vector2, which a caller cannot tell from a
    // real point of that value.
    if (!camera) return {};
    Vector3 v = camera->worldToViewportPoint(world);
    return Vector2(v.x, v.y);
}

int64_t hpSum(GameObject& obj) {
    return cCalc::GetHPSum(Ref<GameObject>(&obj));
}

bool timeStop() {
    auto* hud = mbUIMan::Instance();
    return hud && hud->m_TimeStop;
}

bool partyManExists() {
    return static_cast<bool>(mbPlayerMan::Instance());
}

bool isNoShadowMap(int mapId) {
    return IsNoShadowMap(EtcTable(), mapId);
}

SawEffectTuning sawEffectTuning() {
    const cGimmickEigenvalue& g = GimmickTable();
    return {g.ROTATING_SAW_EFFECT_STEP, g.ROTATING_SAW_EFFECT_SIZE, g.ROTATING_SAW_EFFECT_AREA};
}

bool bulletManExists() {
    return mbBulletMan::Instance() != nullptr;
}

Transform* layerContainer(int layer) {
    auto* bullets = mbBulletMan::Instance();
    if (!bullets || layer < 0 || static_cast<size_t>(layer) >= bullets->m_LayersObj.size()) return nullptr;
    auto& obj = bullets->m_LayersObj[static_cast<size_t>(layer)];
    return obj ? &obj->transform() : nullptr;
}

std::optional<int> bossBattleMode() {
    auto* boss = mbBossActionMain::Instance();
    // The empty optional keeps "no boss" apart from a mode whose value is 0.
    if (!boss) return std::nullopt;
    return static_cast<int>(boss->m_BattleMode);
}

std::optional<int64_t> bossMainAttack() {
    auto* boss = mbBossActionMain::Instance();
    if (!boss) return std::nullopt;
    return boss->attack();
}

// Enemy and boss behaviours may sit on a child, but a gimmick's is looked up on the object itself.
// An empty result is not the same as a health of 0.
std::optional<int64_t> waveMemberHealth(GameObject& obj, cEnemyGroup::eCategory category) {
    switch (category) {
        case cEnemyGroup::eCategory::Enemy:
            if (auto enemy = obj.getComponentInChildren<mbEnemyActionBase>(true)) return enemy->m_Health;
            return std::nullopt;
        case cEnemyGroup::eCategory::Boss:
            if (auto boss = obj.getComponentInChildren<mbBossActionMain>(true)) return boss->health();
            return std::nullopt;
        case cEnemyGroup::eCategory::MapGimmick:
            if (auto gimmick = obj.getComponent<mbGimmickActionBase>()) return gimmick->m_Health;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<Rect> compositeFootprint(GameObject& obj) {
    auto builders = obj.getComponentsInChildren<mbGenerate>(true);
    if (builders.empty()) return std::nullopt;
    return builders.front()->GetSize();
}

void switchOffGeneratedMeshes(GameObject& obj) {
    for (auto& builder : obj.getComponentsInChildren<mbGenerate>(true)) builder->m_GenMesh = false;
}

void setGeneratorGroupList(GameObject& obj, cEnemyGroupList groupList) {
    // Only the first gimmick found takes the list. The copied shared_ptr refers to the same
    // vector, so the gimmick and the wave see each other's changes.
    if (auto gimmick = obj.getComponentInChildren<mbGimmickActionBase>(true))
        gimmick->m_EnemyGroupList = groupList;
}

bool isEffectOff() {
    return Sys::cGameSetting::isEffectOff();
}

}  // namespace Braxo::Play::links
