// The bullet manager's start: layer containers, templates and the merge of the
// launch tables.
#include <algorithm>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_data.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_info.h"
#include "battle/collision/info.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_man.h"
#include "battle/runtime/map_entry.h"
#include "battle/runtime/rudu_test_map_params.h"
#include "battle/runtime/test_main.h"
#include "content/asset_holders.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"

namespace Braxo::Play {

namespace {

// Depth first, starting with the root itself, so the first match in child order wins.
Ref<GameObject> findNamedBelow(GameObject& root, std::string_view name) {
    if (root.name() == name) return Ref<GameObject>(&root);
    for (Transform* child : root.transform().children()) {
        if (auto found = findNamedBelow(child->gameObject(), name)) return found;
    }
    return {};
}

// An empty ref passes through as an empty ref, which lets AddBulletLaunchBase turn a missing
// template into a null source.
Ref<mbBulletData> dataOf(const Ref<GameObject>& object) {
    return object ? object->getComponentInChildren<mbBulletData>(true) : Ref<mbBulletData>();
}

}  // namespace

// m_isStartDone says only that the start routine was launched. That the templates are in is told
// by m_LoadDone, which StartAction sets after its wait for the player.
void mbBulletMan::_Start() {
    startRoutine(StartAction());
    m_isStartDone = true;
}

void mbBulletMan::BuildLayers() {
    // A target that is already set is kept. Otherwise the first mbInfo host with the GAME_SPACE
    // name is taken, and without one no layers are built.
    if (!m_TargetObj) {
        for (const auto& info : findComponents(typeOf<mbInfo>(), true)) {
            auto host = info->object();
            if (host && host->name() == GAME_SPACE) {
                m_TargetObj = host;
                break;
            }
        }
    }
    if (!m_TargetObj) return;
    // Sized in full beforehand so that the index is always the layer number, even where a
    // container is missing.
    m_LayersObj.assign(COLLISION_LAYER_NUM, Ref<GameObject>());
    for (int layer = 0; layer < COLLISION_LAYER_NUM; ++layer) {
        Ref<GameObject> container;
        // The PLAYER container must already exist below the target and is reused; its slot stays
        // empty if it is not found. The other layers get a new object each.
        if (layer == static_cast<int>(eCollisionLayer::PLAYER)) {
            container = findNamedBelow(*m_TargetObj, "PLAYER");
            if (!container) continue;
        } else {
            container =
                GameObject::create(enumName(static_cast<eCollisionLayer>(layer)), &m_TargetObj->transform());
        }
        auto collision = container->addComponent<mbCollisionInfo>();
        collision->m_CollisionLayer = static_cast<eCollisionLayer>(layer);
        m_LayersObj[static_cast<size_t>(layer)] = container;
    }
    SpawnPos.assign(m_BulletLaunchBase.size(), Vector3());
}

// A fresh copy of each data template, kept under the manager, so that the
// writes of this battle into its launch bases never reach the next battle.
void mbBulletMan::LoadTemplates() {
    auto loadCopy = [this](std::string_view path) -> Ref<GameObject> {
        auto original = Sys::cPlayAsset::Load(path).as<GameObject>();
        if (!original) return {};
        auto copy = instantiate(*original, &transform());
        if (copy) copy->setActive(false);
        return copy;
    };
    m_MainBulletOrg = loadCopy("Play/Player/Etc/MainBullet");
    // The order matters: AddBulletLaunchBase maps slot k - 1 to table source k. Slots 0 to 6 take
    // PlayerBullet00 to PlayerBullet06, followed by the action skill and the bomb.
    m_BulletDataOrgs.assign(9, Ref<GameObject>());
    for (int i = 0; i < 7; ++i)
        m_BulletDataOrgs[static_cast<size_t>(i)] = loadCopy(format("Play/Player/Etc/PlayerBullet{0:D2}", i));
    m_BulletDataOrgs[7] = loadCopy("Play/Player/Etc/ActionSkillBullet");
    m_BulletDataOrgs[8] = loadCopy("Play/Player/Etc/BombBullet");
}

// The per-kind arrays must have their full size before this runs. A template that did not load, or
// that lacks one of the components, leaves the defaults of its kind in place.
void mbBulletMan::TakeTemplate(int kind, const Ref<GameObject>& original) {
    if (!original || kind < 0 || kind >= static_cast<int>(m_BulletOrgs.size())) return;
    const auto k = static_cast<size_t>(kind);
    m_BulletOrgs[k] = original;
    if (auto base = original->getComponentInChildren<mbBulletBase>(true)) {
        m_UseShriken[k] = base->m_UseShriken;
        m_Follow[k] = base->m_Follow;
        m_IgnoreRotation[k] = base->m_IgnoreRotation;
    }
    if (auto info = original->getComponentInChildren<mbInfo>(true))
        m_CollisionLayer[k] = info->m_CollisionLayer;
}

Routine mbBulletMan::StartAction() {
    BuildLayers();
    LoadTemplates();
    m_BulletOrgs.assign(TOTAL_KIND, Ref<GameObject>());
    m_UseShriken.assign(TOTAL_KIND, false);
    m_UseShot.assign(SHOT_KIND_ALL, false);
    m_UseSkill.assign(40, false);
    m_UseBomb.assign(10, false);
    // Published before the wait, so others can find the manager while its templates are still
    // missing; m_LoadDone tells them apart.
    s_Instance = this;

    while (!mbPlayerMan::Instance()) co_await nextFrame();
    // This has to precede the loading loop, which reads m_UseShot to decide which shot templates
    // are needed.
    mbPlayerMan::Instance()->SetUseShot(m_UseShot, m_UseSkill, m_UseBomb, m_BulletDataOrgs);

    m_Follow.assign(TOTAL_KIND, false);
    m_IgnoreRotation.assign(TOTAL_KIND, false);
    m_CollisionLayer.assign(TOTAL_KIND, eCollisionLayer::NONE);
    for (int kind = 0; kind < TOTAL_KIND; ++kind) {
        // Only player shots are filtered by use. Their index in m_UseShot starts at zero, so
        // BULLET_KIND is taken off again.
        if (GetKind(kind) == eBulletType::PLAYER_SHOT && !m_UseShot[static_cast<size_t>(kind - BULLET_KIND)])
            continue;
        TakeTemplate(kind, Sys::cPlayAsset::Load(KindPath(kind)).as<GameObject>());
    }

    m_c1 = cCalc::GetMainCamera(false);
    m_SerialNo = 0;
    m_CollisionLayerMask = static_cast<int>(Layers::mask({"MapGimmick", "Obstacle"}));
    m_LoadDone = true;

    // The ring must stand before its drain starts, since LaunchShotReserve and the drain both
    // index it by SHOT_RESERVE_NUM.
    m_LaunchShotReserve.assign(SHOT_RESERVE_NUM, cLaunchShotReserve());
    m_LaunchShotReserveHead = 0;
    m_LaunchShotReserveTail = 0;
    startRoutine(LaunchReflectPlayerBullet());

    // The tables are copied to the map first, then merged, and the hand-over object goes last, as
    // it is the source of the copy.
    if (auto* handOver = Debug::cRuduTestMapParams::Instance()) {
        TakeTestMapTables(*handOver);
        AddBulletLaunchBase();
        handOver->Destroy();
        SetCoinSpeed(1, 1);
    } else {
        AddBulletLaunchBase();
    }
}

// A test battle of the stage editor fires the test map's enemy bullets: they become the map's table.
void mbBulletMan::TakeTestMapTables(Tool::RUDU::cRuduTestMapParams& handOver) {
    auto* map = mbMapEntry::Instance();
    if (!map) return;
    auto data = map->getComponent<mbBulletData>();
    // The component is added if needed, because AddBulletLaunchBase prefers the map's own data to
    // the main template.
    if (!data) data = map->gameObject().addComponent<mbBulletData>();
    data->m_BulletLaunchBase = handOver.BulletLaunchBase();
    data->m_BulletLaunchPattern = handOver.BulletLaunchPattern();
}

void mbBulletMan::AddBulletLaunchBase() {
    // Null marks a source without data. Source 0 belongs to the map, with the main template as its
    // fallback, and stays null when there is no map entry at all.
    std::array<const mbBulletData*, BASE_INDEX_NUM> sources{};
    if (auto* map = mbMapEntry::Instance()) {
        auto own = map->getComponent<mbBulletData>();
        if (!own) own = dataOf(m_MainBulletOrg);
        sources[0] = own.get();
    }
    for (size_t k = 1; k < BASE_INDEX_NUM; ++k)
        sources[k] = k - 1 < m_BulletDataOrgs.size() ? dataOf(m_BulletDataOrgs[k - 1]).get() : nullptr;
    MergeTables(sources);
    if (m_BaseIndex[0] >= 0) StartStageClock();
}

void mbBulletMan::StartStageClock() {
    auto* main = mbTestMain::Instance();
    if (!main) return;
    if (main->m_StageType == GM::eStageType::TimeAttack) {
        startRoutine(TimeAttackAction());
    } else if (main->m_StageType == GM::eStageType::TimeLimit) {
        // The limit is written before TimerAction starts, so the routine finds the full time.
        // Stage types other than these two start no clock.
        STAGE_TIMER = main->m_LimitTime;
        startRoutine(TimerAction());
    }
}

// The life is stored in any case, while the speeds keep their old value if the player's data or
// its speed table is missing.
void mbBulletMan::SetCoinSpeed(int num, int life) {
    CoinLife = life;
    auto player = mbPlayerMan::Instance();
    if (!player || !player->etc()) return;
    const auto& speeds = player->etc()->COIN_RANDOM_SPEEDS;
    if (speeds.empty()) return;
    // The qualified name is needed because the member CoinRandomSpeed hides the function of the
    // same name.
    CoinRandomSpeed = Play::CoinRandomSpeed(*player->etc(), num);
}

// The borders 0 and 1 count as inside. Without a camera no position is in view.
bool mbBulletMan::IsInViewport(Vector3 pos) const {
    if (!m_c1) return false;
    const Vector3 v = m_c1->worldToViewportPoint(pos);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

}  // namespace Braxo::Play
