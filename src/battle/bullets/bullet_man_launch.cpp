// Volley launching: one launch base turned into particle bullets of a pooled
// container or into bullet objects; child spawns, shadows and the serial-group
// queries.
#include <algorithm>
#include <cmath>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_bundle_01.h"
#include "battle/bullets/bullet_bundle_02.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/effects/effect_kit.h"
#include "battle/effects/material_color.h"
#include "battle/gimmicks/stage_gimmick_info.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/hunter_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/runtime/battle_links.h"
#include "battle/runtime/entry_man.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

using ShotID = mbCollisionMan::ShotID;

// Turns one launch base into a volley. LaunchBullets resolves the base, picks or instantiates a
// container under the kind's collision layer, and writes a Particle and a cBulletWork per bullet
// into the same slot of two parallel arrays. m_EmitNum is the next free slot and m_EmitRemain
// counts bullets announced but not yet written. Serial numbers come from the manager's m_SerialNo,
// whose rounding after a volley forms the groups. CountGroupShot and ChangeGroupAssignment walk
// the same layers and work on the containers' m_GroupAlive.
constexpr float DEG = kDeg2Rad;

// Measures degrees in the x/z plane, counted from +x towards +z: a target straight along +z gives
// 90. Height is ignored, and coinciding points give 0.
float aimAngle(Vector3 from, Vector3 to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    if (dx == 0 && dz == 0) return 0;
    return std::atan2(dz, dx) * kRad2Deg;
}

Color32 toColor32(Color c) {
    // Adding 0.5 before the cast rounds instead of truncating: 0.5 becomes 128. The clamp comes
    // first, since a float outside the byte's range must not reach the cast.
    auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return Color32{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// The item launch ids build their own base for the launch.
struct ItemLaunch {
    // The plain item kind; LaunchBullets adds the ITEM head to it when it indexes the kind tables.
    int kind;
    float speed;
    float randomAdd;  // below 0: the coin speed of the manager
    // Coins may share a container and get the coin target; other items force a new container and
    // get no target here.
    bool coin;
};

// Ids below COIN_ID2 yield nothing, which leaves the table's base in use. From there on, an id
// that is not one of the three coins counts as an ordinary item, so COIN_ID2 has to stay the
// lowest of the item ids.
std::optional<ItemLaunch> itemLaunch(int idx, float armorOfCoinSpeed) {
    if (idx < mbBulletMan::COIN_ID2) return std::nullopt;
    if (idx == mbBulletMan::COIN_ID2) return ItemLaunch{5, 1, armorOfCoinSpeed, true};
    if (idx == mbBulletMan::COIN_ID) return ItemLaunch{0, 1, -1, true};
    if (idx == mbBulletMan::BIG_COIN_ID) return ItemLaunch{13, 1, -1, true};
    return ItemLaunch{mbBulletMan::GetItemIdx(idx), 5, 6, false};
}

// Player shots of these kinds get a container of their own for each launch, so one container never
// mixes two of their volleys.
bool forcesNewContainer(int shotId) {
    switch (static_cast<ShotID>(shotId)) {
        case ShotID::BOUND:
        case ShotID::THROW:
        case ShotID::UTURN:
        case ShotID::DRONE_GENOCIDE:
        case ShotID::SAMURAI_RAIN_SLASHING:
            return true;
        default:
            return false;
    }
}

}  // namespace

Ref<GameObject> mbBulletMan::LaunchBullets(const GameObject* parentObj, std::span<const Vector3> pos,
                                           std::span<const Vector2> rates, int idx, float offsetAngle,
                                           int Attribute, eBulletType bulletType, float vy, int entryIndex,
                                           int attackIndex, int directAttack, float waitStart) {
    // This form has no aim to hand on. With the flag false and the aim 0, a base with
    // m_MaintainAngle adds 0 + 90 degrees instead of turning to the player.
    float aim = 0;
    return LaunchBullets(aim, false, parentObj, pos, rates, idx, offsetAngle, Attribute, bulletType, vy,
                         entryIndex, attackIndex, directAttack, waitStart);
}

// aimToPlayerAngle goes in and out: with aimToPlayerFirst set, the first aimed position stores its
// angle there, and a caller can pass it back with the flag off to keep later volleys on the same
// line.
Ref<GameObject> mbBulletMan::LaunchBullets(float& aimToPlayerAngle, bool aimToPlayerFirst,
                                           const GameObject* parentObj, std::span<const Vector3> pos,
                                           std::span<const Vector2> rates, int idx, float offsetAngle,
                                           int Attribute, eBulletType bulletType, float vy, int entryIndex,
                                           int attackIndex, int directAttack, float waitStart) {
    if (idx < 0 || idx >= static_cast<int>(m_BulletLaunchBase.size()) || pos.empty()) return {};
    auto player = mbPlayerMan::Instance();

    // The base: the table's, or for the item ids one built for this launch.
    cBulletLaunchBase itemBase;
    const cBulletLaunchBase* B = m_BulletLaunchBase[static_cast<size_t>(idx)].get();
    bool coin = false;
    bool forceNew = false;
    const bool isItem = bulletType == eBulletType::ITEM;
    if (isItem) {
        const float armorSpeed =
            player && player->hunter() ? player->hunter()->ARMOR_OF_COIN_RANDOM_ADD_SPEED : 0;
        if (auto item = itemLaunch(idx, armorSpeed)) {
            // The random angle is drawn from -360 to 360, so items scatter in all directions.
            itemBase.m_LaunchRandomAngle = 360;
            itemBase.m_LaunchAimPlayer = false;
            itemBase.m_Kind = item->kind;
            itemBase.m_LaunchSpeed = item->speed;
            // A negative value selects the manager's coin speed; the -1 of COIN_ID and BIG_COIN_ID
            // ends up here, while ordinary items add up to 6 to their speed of 5.
            itemBase.m_RandomAddSpeed = item->randomAdd < 0 ? CoinRandomSpeed : item->randomAdd;
            itemBase.m_Life = item->coin && idx != COIN_ID2 ? CoinLife : 1;
            itemBase.m_GuidanceSwitch = true;
            itemBase.m_TurningTimer = 9999;
            itemBase.m_LifeTime = 9999;
            // B now points at a local, so it must not be kept past this call; the bullets store
            // idx and copied values instead.
            B = &itemBase;
            coin = item->coin;
            forceNew = !item->coin;
        }
    }
    if (!B) return {};

    int classLevel = 1;
    int kindNumber = B->m_Kind;
    if (bulletType == eBulletType::PLAYER_SHOT) {
        // An entry index outside the class table counts as class 0.
        classLevel = player && entryIndex >= 0 && entryIndex < static_cast<int>(player->m_ShotClass.size())
                         ? player->m_ShotClass[static_cast<size_t>(entryIndex)]
                         : 0;
        // The class may select another template, but a container's m_ID is compared with the
        // base's own kind. That is why the reuse search below compares the class separately.
        kindNumber = cCalc::GetShotKind(static_cast<ShotID>(B->m_Kind), classLevel);
        if (forcesNewContainer(B->m_Kind)) forceNew = true;
    }
    const int K = kindNumber + GetKindHead(bulletType);
    // The layer table must cover the full range of kinds, otherwise nothing is launched.
    if (K < 0 || K >= TOTAL_KIND || m_CollisionLayer.size() != static_cast<size_t>(TOTAL_KIND)) return {};
    const size_t layer = static_cast<size_t>(m_CollisionLayer[static_cast<size_t>(K)]);
    if (layer >= m_LayersObj.size() || !m_LayersObj[layer]) return {};
    GameObject& layerObj = *m_LayersObj[layer];

    const int n = B->m_BulletNum;
    // The whole call is counted at once: 5 bullets at 3 positions make a volley of 15. A negative
    // bullet number counts as 0.
    const int volley = std::max(n, 0) * static_cast<int>(pos.size());

    Ref<mbBulletBase> container;
    if (!forceNew) {
        for (Transform* child : layerObj.transform().children()) {
            GameObject& obj = child->gameObject();
            // Bullets launched from a container do not go back into that same container.
            if (&obj == parentObj) continue;
            auto base = obj.getComponent<mbBulletBase>();
            if (!base || base->m_ID != B->m_Kind) continue;
            // A container of class 0 accepts a shot of any class; otherwise the classes must be
            // equal.
            if (bulletType == eBulletType::PLAYER_SHOT && base->m_ClassLevel != 0 &&
                base->m_ClassLevel != classLevel)
                continue;
            // Containers that have finished emitting, or have not emitted yet, are not joined.
            if (base->m_EmitOver || base->m_EmitNum == 0) continue;
            // Announced bullets count as used, and one slot must stay free. With 100 slots, 80
            // written and 5 announced, a volley of 14 fits but one of 15 does not.
            if (base->m_EmitNum + base->m_EmitRemain + volley >= static_cast<int>(base->m_Particles.size()))
                continue;
            container = base;
            break;
        }
    }
    if (!container) {
        const auto& original = m_BulletOrgs[static_cast<size_t>(K)];
        if (!original) return {};
        auto made = instantiate(*original, Vector3(), Quaternion::identity(), &layerObj.transform());
        if (!made) return {};
        container = made->getComponentInChildren<mbBulletBase>(true);
        if (!container) {
            // Without the bullet component the new object could not be managed, so it is not left
            // behind in the layer.
            destroy(made);
            return {};
        }
        // Set at creation only: a container joined later keeps the index of the launch that made
        // it.
        container->m_BaseIdx = idx;
        const int floor = bulletType == eBulletType::PLAYER_SHOT ? PLAYER_PARTICLE_NUM : ENEMY_PARTICLE_NUM;
        // A volley over several positions can need more than one volley's room.
        const int capacity = std::max({n, volley, floor});
        // The particle system and both arrays get the same capacity, because one slot number
        // addresses a bullet in both arrays.
        if (auto system = made->getComponentInChildren<ParticleSystem>(true))
            system->setMaxParticles(capacity);
        container->m_Particles.assign(static_cast<size_t>(capacity), Particle());
        container->m_BulletWork.assign(static_cast<size_t>(capacity), cBulletWork());
        if (bulletType == eBulletType::PLAYER_SHOT) {
            container->m_SpecialSpec.clear();
            if (player && player->m_SpecialSpec != GM::eSpecialSpec::None)
                container->m_SpecialSpec.push_back(player->m_SpecialSpec);
            // The reuse search reads this level, so a later shot of another class gets a different
            // container.
            container->m_ClassLevel = classLevel;
        } else {
            container->m_SpecialSpec.clear();
            container->m_ClassLevel = 0;
        }
        auto tint = made->getComponentInChildren<Eff_MaterialColor>(true);
        // Elements are numbered one above attributes, so an Attribute of -1 becomes element 0.
        if (tint) tint->_attributeID = static_cast<GM::eElement>(Attribute + 1);
        if (container->m_SortingOrder > 0) {
            if (tint) {
                // With a tint present the order goes through it; the renderer is set directly only
                // when there is no tint.
                tint->_orderInLayer = container->m_SortingOrder;
            } else if (auto drawer = made->getComponentInChildren<ParticleRenderer>(true)) {
                drawer->setSortingOrder(container->m_SortingOrder);
            }
        }
        if (auto* hud = mbUIMan::Instance(); hud && links::isEffectOff()) hud->SetShadowActive(made, false);
    }
    mbBulletBase& box = *container;
    auto system = box.gameObject().getComponentInChildren<ParticleSystem>(true);

    // Start size and substantiation.
    float S0 = system ? system->main().startSize.constant() : 1;
    // Without a particle system, size and lifetime both fall back to 1.
    const float T0 = system ? system->main().startLifetime.constant() : 1;
    // While this time is above 0 the bullets start in the faded colour chosen in the loop below.
    float h = B->m_SubstantiationTime;
    bool noSetBack = false;
    const auto active = player ? player->Param() : nullptr;
    // A missing record or a list that is too short reads as 0, so callers need no check of their
    // own.
    auto actionParam = [&](const std::shared_ptr<cPlayerInformation>& info, size_t k) {
        return info && k < info->actionParam.size() ? info->actionParam[k] : 0.0f;
    };
    // A unit record without the throw's size keeps the template's: a size of 0 is a shot that is
    // never seen and never hits.
    if (bulletType == eBulletType::PLAYER_SHOT && static_cast<ShotID>(B->m_Kind) == ShotID::THROW && system &&
        active && active->actionParam.size() > 1) {
        system->main().startSize = actionParam(active, 1);
        // S0 is read back because bullet sizes are computed from it; the earlier value would still
        // be the template's.
        S0 = system->main().startSize.constant();
    }
    if (bulletType == eBulletType::PLAYER_SHOT && dynamic_cast<mbBulletBundle02*>(&box)) {
        std::shared_ptr<cPlayerInformation> shooter;
        // The shooter is the unit of entryIndex, whereas active is whatever Param() returns. The
        // skill is taken from the former and the sizes from the latter.
        if (player && entryIndex >= 0 && entryIndex < static_cast<int>(player->m_PlayerInfo.size()))
            shooter = player->m_PlayerInfo[static_cast<size_t>(entryIndex)];
        // Attack index 3 is the action skill's case. A skill not named here keeps the template's
        // size and the base's substantiation time.
        if (attackIndex == 3) {
            const auto skill = shooter ? shooter->actionSkill : GM::eActionSkill::None;
            if (skill == GM::eActionSkill::ThreeStepThrust && system) {
                system->main().startSize = actionParam(active, 2);
                // Only the first sub-emitter fired at birth is resized along with its parent.
                for (auto& sub : system->subEmitters()) {
                    if (sub.event != SubEmitterEvent::Birth) continue;
                    if (sub.system) sub.system->main().startSize = actionParam(active, 2);
                    break;
                }
                S0 = system->main().startSize.constant();
            } else if (skill == GM::eActionSkill::CleaveBoomerang) {
                if (system) {
                    system->main().startSize = actionParam(active, 1);
                    S0 = system->main().startSize.constant();
                }
                h = actionParam(shooter, 2);
            }
        } else {
            // Outside the action skill the base's own time is replaced: by 0 for bats, which start
            // solid, and by the active unit's time for the rest.
            h = static_cast<ShotID>(B->m_Kind) == ShotID::NIGHTWALKER_BAT
                    ? 0
                    : (active ? active->substantiationTime : 0);
            // These shots start exactly at the given position instead of being set back along
            // their path.
            if (box.m_ShotType == mbBulletBase::eShotType::MOUNTAIN1) noSetBack = true;
        }
    }

    // A container that has not aged yet gets one frame less of wait. With a wait of 0 and a frame
    // of 1/60 s, c becomes -1/60 under age correction: the bullets start one frame of travel
    // ahead, with an age of 1/60.
    if (!isItem && box.m_Age == 0) waitStart -= gameTime().deltaTime();
    // Announced before the loop, then taken back one by one as bullets are written, so m_EmitNum +
    // m_EmitRemain already covers this volley.
    box.m_EmitRemain += volley;

    const bool simple = B->IsSimple();
    const int colorCount = static_cast<int>(box.m_AttributeColor.m_Colors.size());
    // An attribute outside the colour table gives plain white.
    Color color = Attribute >= 0 && Attribute < colorCount
                      ? box.m_AttributeColor.m_Colors[static_cast<size_t>(Attribute)]
                      : Color(1, 1, 1, 1);
    // A container with its own element tint shows the element itself; the element past the table
    // (Nothing) takes its first entry, as the tint's own look-up does.
    if (auto tint = box.gameObject().getComponentInChildren<Eff_MaterialColor>(true)) {
        tint->_attributeID = static_cast<GM::eElement>(Attribute + 1);
        color = EffectKit::ElementColor(tint->_attributeColors, Attribute + 1);
    }
    // Items on a stage that hides them are launched unseen, unless the party sees through it.
    if (isItem) {
        auto* entry = mbEntryMan::Instance();
        if (entry && entry->m_StageGimmickInfo && entry->m_StageGimmickInfo->m_ItemTransparency &&
            !(player && player->HaveSpecialSpec(GM::eSpecialSpec::ItemsTransparencyInvalid)))
            color.a = 0;
    }
    // The container's type decides which colour channel carries the faded state below.
    const bool enemyContainer = dynamic_cast<mbBulletBundle01*>(&box) != nullptr;
    const auto etc = player ? player->etc() : nullptr;
    // A table too short for this kind means its bullets do turn with their direction.
    const bool ignoreRotation =
        m_IgnoreRotation.size() > static_cast<size_t>(K) && m_IgnoreRotation[static_cast<size_t>(K)];
    Random& random = Random::shared();

    for (size_t i = 0; i < pos.size(); ++i) {
        // Under age correction a positive wait sets the bullet back and gives it a negative age.
        // At speed 6 and c = 0.5 it starts 3 units behind and reaches the launch position after
        // half a second.
        const float c = B->m_LaunchAgeCorrection ? waitStart : 0;
        // The random turn is drawn once per position, so a fan turns as a whole and keeps its
        // spacing.
        float t = BASE_ANGLE + offsetAngle + B->m_LaunchCenterAngle +
                  random.range(-B->m_LaunchRandomAngle, B->m_LaunchRandomAngle);
        if (B->m_LaunchAimPlayer) {
            const float a = aimAngle(pos[i], m_PlayerPos);
            if (!B->m_MaintainAngle) {
                // Without m_MaintainAngle, each position aims at the player on its own.
                t += a + 90;
            } else if (aimToPlayerFirst) {
                // The first position fixes the aim. If it sees the player at 30 degrees, the
                // remaining positions add 120 as well, wherever they stand.
                aimToPlayerAngle = a;
                aimToPlayerFirst = false;
                t += a + 90;
            } else {
                t += aimToPlayerAngle + 90;
            }
        }
        float s = 0;
        // A full circle divides by n because its two ends coincide: 4 bullets stand 90 degrees
        // apart. An open fan has bullets on both edges and divides by n - 1, so 4 bullets over 90
        // degrees step by 30, at -45, -15, 15 and 45.
        if (n > 1)
            s = B->m_LaunchRangeAngle == 360 ? B->m_LaunchRangeAngle / static_cast<float>(n)
                                             : B->m_LaunchRangeAngle / static_cast<float>(n - 1);
        // A position without a rate keeps normal size and power; x scales the size, y goes into
        // the bullet's work as power.
        const Vector2 rate = i < rates.size() ? rates[i] : Vector2(1, 1);
        t -= B->m_LaunchRangeAngle / 2;
        for (int j = 0; j < n; ++j, t += s) {
            // A full container drops the rest of this position's bullets instead of writing past
            // the arrays.
            if (box.m_EmitNum >= static_cast<int>(box.m_Particles.size())) break;
            Color start = color;
            if (h > 0) {
                // mbBulletBundle01 containers show the faded state through alpha, the others
                // through the green channel. The literals stand in when no eigenvalues are
                // available.
                if (enemyContainer)
                    start.a = etc ? etc->ENEMY_SHOT_NON_ENTITY_ALPHA : 0.2f;
                else
                    start.g = etc ? etc->SHOT_NON_ENTITY_ALPHA : 0.1f;
            }
            const float g = S0 * rate.x;
            const float power = rate.y;
            float v = B->m_LaunchSpeed;
            if (B->m_RandomAddSpeed > 0) v += random.range(0.0f, B->m_RandomAddSpeed);
            const float rad = t * DEG;
            // vy is used as given; launch speed and random speed affect only the x/z plane.
            Vector3 velocity(std::cos(rad) * v, vy, std::sin(rad) * v);
            Vector3 startPos = noSetBack ? pos[i] : pos[i] - velocity * c;
            // A position marked with DEAD_Y still takes a slot and a serial number, so later
            // bullets keep their numbering. Its bullet has no speed, size or life.
            const bool absent = pos[i].y == DEAD_Y;
            if (absent) {
                velocity = Vector3();
                startPos = Vector3(pos[i].x, 0, pos[i].z);
            }

            Particle p;
            p.position = startPos;
            p.velocity = velocity;
            // Growing bullets start at size 0; their full size g is passed to the work entry.
            p.startSize = absent ? 0 : (box.m_Grow ? 0 : g);
            // The launch angle counts from +x and the particle's rotation runs the other way: a
            // bullet flying along +z has t = 90 and rotation 0.
            p.rotation = ignoreRotation ? 0 : 90 - t;
            p.angularVelocity = 0;
            p.startColor = toColor32(start);
            p.remainingLifetime = T0;
            p.startLifetime = T0;
            p.randomSeed = 0;
            const size_t at = static_cast<size_t>(box.m_EmitNum);
            box.m_Particles[at] = p;
            // Containers with m_Shuriken set also emit a real particle, with the same values as
            // the stored one.
            if (system && box.m_Shuriken) {
                EmitParams params;
                params.position = p.position;
                params.velocity = p.velocity;
                params.startSize = p.startSize;
                params.startLifetime = T0;
                params.rotation = p.rotation;
                params.angularVelocity = 0;
                params.startColor = p.startColor;
                params.randomSeed = 0;
                system->emit(params, 1);
            }

            cBulletWork work(idx, B->m_LifeTime, g, t, simple, B->m_Life, entryIndex, attackIndex,
                             directAttack, Attribute + 1, power, v);
            work.m_SerialNo = m_SerialNo++;
            work.m_Age = work.m_BaseAge = -c;
            work.m_BasePos = Vector2(startPos.x, startPos.z);
            // Displacement for a step of 1/60 s: a velocity of 6 gives 0.1.
            work.m_DeltaPos = Vector2(velocity.x, velocity.z) * ONE_PER_60;
            if (coin) work.m_TargetObj = m_CoinTargetObj;
            work.m_SubstantiationTime = h;
            if (absent) work.m_Life = 0;
            box.m_BulletWork[at] = work;
            ++box.m_EmitNum;
            --box.m_EmitRemain;
        }
    }
    box.m_EmitRemain = std::max(box.m_EmitRemain, 0);
    // Rounds up to the next multiple of 256, so the next volley opens a new group: 0x105 becomes
    // 0x200, while 0x200 stays. With m_DoOneGroup set, numbering runs on and later volleys can
    // share the group.
    if (!m_DoOneGroup) m_SerialNo = (m_SerialNo + 0xFFu) & ~0xFFu;
    return box.object();
}

// Sums the live groups of this base's kind over its layer. It repeats the kind and layer look-up
// of LaunchBullets, so both have to change together.
int mbBulletMan::CountGroupShot(int idx, eBulletType bulletType) {
    if (idx < 0 || idx >= static_cast<int>(m_BulletLaunchBase.size())) return 0;
    const cBulletLaunchBase& B = *m_BulletLaunchBase[static_cast<size_t>(idx)];
    int kindNumber = B.m_Kind;
    if (bulletType == eBulletType::PLAYER_SHOT) {
        auto player = mbPlayerMan::Instance();
        // The class comes from the current play index clamped to 0 to 3, so m_ShotClass must hold
        // four entries.
        const int level =
            player ? player->m_ShotClass[static_cast<size_t>(std::clamp(player->PlayIndex(), 0, 3))] : 0;
        kindNumber = cCalc::GetShotKind(static_cast<ShotID>(B.m_Kind), level);
    }
    const int K = kindNumber + GetKindHead(bulletType);
    if (K < 0 || K >= static_cast<int>(m_CollisionLayer.size())) return 0;
    const size_t layer = static_cast<size_t>(m_CollisionLayer[static_cast<size_t>(K)]);
    if (layer >= m_LayersObj.size() || !m_LayersObj[layer]) return 0;
    int sum = 0;
    for (Transform* child : m_LayersObj[layer]->transform().children()) {
        auto base = child->gameObject().getComponent<mbBulletBase>();
        // Retired containers do not count, and the class is not compared, so containers of other
        // classes in this layer are included.
        if (base && base->m_ID == B.m_Kind && !base->IsRetired()) sum += base->m_GroupAlive;
    }
    return sum;
}

// Gives a live group to the first matching container that has none, and stops there. cl is the
// layer number itself, not a kind.
void mbBulletMan::ChangeGroupAssignment(int cl, int kind, uint32_t serialNo) {
    if (cl < 0 || cl >= static_cast<int>(m_LayersObj.size()) || !m_LayersObj[static_cast<size_t>(cl)]) return;
    for (Transform* child : m_LayersObj[static_cast<size_t>(cl)]->transform().children()) {
        auto base = child->gameObject().getComponent<mbBulletBase>();
        if (!base || base->m_ID != kind || base->m_GroupAlive != 0 || base->m_BulletWork.empty()) continue;
        // Only the first bullet's group is compared, so serialNo must be in the form Group()
        // returns.
        if (base->m_BulletWork.front().Group() != serialNo) continue;
        base->m_GroupAlive = 1;
        return;
    }
}

}  // namespace Braxo::Play
