// The party's entry points: shot volleys by the shooter's class level, single
// shots, lasers, the template look-ups and the shot reserve ring with its
// drain.
#include <cmath>

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/party/calc.h"
#include "battle/party/knight_eigenvalue.h"
#include "battle/party/player_man.h"
#include "core/sound/se.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

namespace {

using ShotID = mbCollisionMan::ShotID;

// The carrier only lends its transform to a launch and is destroyed after `life` seconds, so
// nobody has to clean it up.
Ref<GameObject> shotCarrier(std::string name, Vector3 pos, float life) {
    auto obj = GameObject::create(std::move(name));
    obj->transform().setPosition(pos);
    destroy(obj, life);
    return obj;
}

}  // namespace

// The shot kind of base idx for the unit in party slot attacker, or -1 outside
// the kinds.
static int shotKindOf(const mbBulletMan& man, int idx, int attacker) {
    // The caller must have checked idx with guardFails, because the launch base is indexed here
    // without a test. A missing player or an unknown slot counts as class level 0.
    auto player = mbPlayerMan::Instance();
    const int level = player && attacker >= 0 && attacker < static_cast<int>(player->m_ShotClass.size())
                          ? player->m_ShotClass[static_cast<size_t>(attacker)]
                          : 0;
    // Player kinds follow the enemy kinds in the shared per-kind arrays, hence the shift by
    // BULLET_KIND.
    const int kind =
        mbBulletMan::BULLET_KIND +
        cCalc::GetShotKind(static_cast<ShotID>(man.m_BulletLaunchBase[static_cast<size_t>(idx)]->m_Kind),
                           level);
    return kind >= 0 && kind < static_cast<int>(man.m_UseShriken.size()) ? kind : -1;
}

// m_UseShriken is empty until StartAction sizes it, so this also turns away calls made before the
// manager has started.
static bool guardFails(const mbBulletMan& man, int idx) {
    return man.m_UseShriken.empty() || idx < 0 || idx >= static_cast<int>(man.m_BulletLaunchBase.size());
}

void mbBulletMan::LaunchShot(std::span<const Vector3> pos, std::span<const Vector2> rates, int idx,
                             float offsetAngle, int Attribute, int attacker, int attackIndex,
                             float laserLength, float waitStart) {
    // A plain shot is no part of a multi-part shot, so it never closes its container (no part is the
    // last of none).
    LaunchPlayerShots(pos, rates, idx, offsetAngle, Attribute, attacker, attackIndex, laserLength, waitStart,
                      0, 0);
}

void mbBulletMan::LaunchPlayerShot(std::span<const Vector3> pos, std::span<const Vector2> rates, int idx,
                                   float offsetAngle, int Attribute, int attacker, int attackIndex,
                                   float laserLength, float waitStart, int idx2, int num) {
    LaunchPlayerShots(pos, rates, idx, offsetAngle, Attribute, attacker, attackIndex, laserLength, waitStart,
                      idx2, num);
}

// Shuriken kinds put all positions into one container, so the result has one element. Other kinds
// make one object per position, and the result keeps the order and length of pos, with empty refs
// where nothing was fired. nullopt means that the launch was refused as a whole.
std::optional<std::vector<Ref<GameObject>>> mbBulletMan::LaunchPlayerShots(
    std::span<const Vector3> pos, std::span<const Vector2> rates, int idx, float offsetAngle, int Attribute,
    int attacker, int attackIndex, float laserLength, float waitStart, int idx2, int num) {
    if (guardFails(*this, idx)) return std::nullopt;
    const int kind = shotKindOf(*this, idx, attacker);
    if (kind < 0) return std::nullopt;
    if (m_UseShriken[static_cast<size_t>(kind)]) {
        float aim = 0;
        auto container = LaunchBullets(aim, false, nullptr, pos, rates, idx, offsetAngle, Attribute,
                                       eBulletType::PLAYER_SHOT, 0, attacker, attackIndex, 0, waitStart);
        // True only for the last part: with num = 3 that is idx2 = 2. The container is then marked
        // if parts and emitted bullets together pass 63, so 3 + 61 = 64 sets m_EmitOver while 3 +
        // 60 = 63 does not.
        if (container && num == idx2 + 1) {
            if (auto base = container->getComponentInChildren<mbBulletBase>(true);
                base && num + base->m_EmitNum > 63)
                base->m_EmitOver = true;
        }
        return std::vector<Ref<GameObject>>{container};
    }
    // Following kinds are launched neither here nor in LaunchShotOne.
    if (m_Follow[static_cast<size_t>(kind)]) return std::nullopt;
    std::vector<Ref<GameObject>> made(pos.size());
    // This path uses just the first rate for all positions; the container path above hands over
    // the whole span.
    const Vector2 rate = rates.empty() ? Vector2(1, 1) : rates.front();
    for (size_t i = 0; i < pos.size(); ++i) {
        // DEAD_Y marks a position that must not fire. The comparison is exact, so callers have to
        // store the constant itself, not a value near it.
        if (pos[i].y == DEAD_Y) continue;
        auto at = shotCarrier(format("shot{0}_{1}", idx, i), pos[i], 0.1f);
        made[i] = LaunchBullets(nullptr, *at, rate, idx, offsetAngle, Attribute, eBulletType::PLAYER_SHOT, 0,
                                attacker, attackIndex, 0, false, laserLength);
    }
    return made;
}

// The same choice between container and single object as in LaunchPlayerShots, for one position
// and with a fixed laser length of 1000. An empty ref means that nothing was launched.
Ref<GameObject> mbBulletMan::LaunchShotOne(Vector3 pos, std::span<const Vector2> rates, int idx,
                                           float offsetAngle, int Attribute, int attacker, int attackIndex,
                                           float waitStart) {
    if (guardFails(*this, idx)) return {};
    const int kind = shotKindOf(*this, idx, attacker);
    if (kind < 0) return {};
    if (m_UseShriken[static_cast<size_t>(kind)]) {
        float aim = 0;
        const Vector3 one[] = {pos};
        return LaunchBullets(aim, false, nullptr, one, rates, idx, offsetAngle, Attribute,
                             eBulletType::PLAYER_SHOT, 0, attacker, attackIndex, 0, waitStart);
    }
    if (m_Follow[static_cast<size_t>(kind)] || pos.y == DEAD_Y) return {};
    auto at = shotCarrier(format("shot{0}", idx), pos, 0.1f);
    return LaunchBullets(nullptr, *at, rates.empty() ? Vector2(1, 1) : rates.front(), idx, offsetAngle,
                         Attribute, eBulletType::PLAYER_SHOT, 0, attacker, attackIndex, 0, false, 1000);
}

Ref<GameObject> mbBulletMan::LaunchLaser(Vector3 pos, Vector2 rate, int idx, float offsetAngle, int Attribute,
                                         int attacker, int attackIndex, float laserLength) {
    if (guardFails(*this, idx)) return {};
    // The class level plays no part for lasers: the base's own kind is taken as it is, and only to
    // check that it lies within the loaded range.
    const int kind = m_BulletLaunchBase[static_cast<size_t>(idx)]->m_Kind + BULLET_KIND;
    if (kind < 0 || kind >= static_cast<int>(m_UseShriken.size()) || pos.y == DEAD_Y) return {};
    auto at = shotCarrier(format("laser{0}", idx), pos, 0.1f);
    return LaunchBullets(nullptr, *at, rate, idx, offsetAngle, Attribute, eBulletType::PLAYER_SHOT, 0,
                         attacker, attackIndex, 0, false, laserLength);
}

// Gives the raw kind of the base, without class level and without the BULLET_KIND shift, so it
// can't index the per-kind arrays directly.
int mbBulletMan::GetShotKind(int idx) const {
    if (guardFails(*this, idx)) return -1;
    return m_BulletLaunchBase[static_cast<size_t>(idx)]->m_Kind;
}

Ref<GameObject> mbBulletMan::GetSkillOrg(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(m_BulletLaunchBase.size())) return {};
    const int k =
        cCalc::GetSkillId2ShotIdx(static_cast<ShotID>(m_BulletLaunchBase[static_cast<size_t>(idx)]->m_Kind));
    // The slot can still hold an empty ref, since StartAction skips the templates of unused shots.
    // Callers have to test the result.
    if (k < 0 || k + BULLET_KIND >= static_cast<int>(m_BulletOrgs.size())) return {};
    return m_BulletOrgs[static_cast<size_t>(k + BULLET_KIND)];
}

Ref<GameObject> mbBulletMan::GetShotOrg(int shotId, int classLevel) const {
    const int k = cCalc::GetShotKind(static_cast<ShotID>(shotId), classLevel);
    if (k < 0 || k + BULLET_KIND >= static_cast<int>(m_BulletOrgs.size())) return {};
    return m_BulletOrgs[static_cast<size_t>(k + BULLET_KIND)];
}

// Equal indices mean an empty ring, so it holds at most SHOT_RESERVE_NUM - 1 entries. With a ring
// of N, head N - 2 and tail 1 give 3 - N, which the correction turns into 3.
int mbBulletMan::ReserveCount() const {
    const int n = m_LaunchShotReserveTail - m_LaunchShotReserveHead;
    return n < 0 ? n + SHOT_RESERVE_NUM : n;
}

void mbBulletMan::LaunchShotReserve(std::span<const Vector3> pos, int idx, int Attribute, int attacker,
                                    int attackIndex) {
    // The size test rejects calls until StartAction has allocated the ring.
    if (guardFails(*this, idx) || m_LaunchShotReserve.size() != static_cast<size_t>(SHOT_RESERVE_NUM)) return;
    // Only shuriken kinds may be reserved, because LaunchReflectPlayerBullet fires its entries
    // through the container form of LaunchBullets.
    const int kind = m_BulletLaunchBase[static_cast<size_t>(idx)]->m_Kind + BULLET_KIND;
    if (kind < 0 || kind >= static_cast<int>(m_UseShriken.size()) || !m_UseShriken[static_cast<size_t>(kind)])
        return;
    auto player = mbPlayerMan::Instance();
    const int limit = player && player->knight() ? player->knight()->REFLECT_SHIELD_FIRE_NUM : 100;
    // With the fallback limit of 100, 33 waiting entries still pass (99) and 34 do not (102). The
    // test runs once per call, so one call with many positions can go beyond the limit.
    if (3 * ReserveCount() >= limit) return;
    for (const Vector3& p : pos) {
        auto& entry = m_LaunchShotReserve[static_cast<size_t>(m_LaunchShotReserveTail)];
        entry.m_Pos = p;
        // Entries store 16-bit values, so the index, attribute, attacker and attack index must fit
        // that range.
        entry.m_Idx = static_cast<int16_t>(idx);
        entry.m_Attribute = static_cast<int16_t>(Attribute);
        entry.m_Attacker = static_cast<int16_t>(attacker);
        entry.m_AttackIndex = static_cast<int16_t>(attackIndex);
        m_LaunchShotReserveTail = (m_LaunchShotReserveTail + 1) % SHOT_RESERVE_NUM;
        // When the tail catches up with the head, the oldest entry is given up. Without this step
        // a full ring would look empty.
        if (m_LaunchShotReserveTail == m_LaunchShotReserveHead)
            m_LaunchShotReserveHead = (m_LaunchShotReserveHead + 1) % SHOT_RESERVE_NUM;
    }
}

void mbBulletMan::ClearLaunchShotReserve() {
    m_LaunchShotReserveHead = 0;
    m_LaunchShotReserveTail = 0;
}

Routine mbBulletMan::LaunchReflectPlayerBullet() {
    while (!mbPlayerMan::Instance() || !Instance()) co_await nextFrame();
    const auto knight = mbPlayerMan::Instance()->knight();
    // Read once, so a later change of the knight's interval does not reach the running drain.
    const float interval = knight ? knight->REFLECT_SHIELD_FIRE_INTERVAL : 0.05f;
    float clock = 0;
    float lastFired = 0;
    bool first = true;
    for (;;) {
        // The inner loop has already added the time of the frame in which a burst ends. The
        // `first` flag keeps that frame from being counted twice.
        if (!first) clock += gameTime().deltaTime();
        first = false;
        if (ReserveCount() == 0) {
            co_await nextFrame();
            continue;
        }
        // A burst: entry k is due once the accumulated time is past k intervals.
        float elapsed = gameTime().deltaTime();
        // With an interval of 0.05 and frames of 0.12, the first frame fires the entries due at 0,
        // 0.05 and 0.10, and the second, at 0.24, those due at 0.15 and 0.20. The comparison is
        // strict, so nothing fires while game time stands still.
        float next = 0;
        bool firstOfBurst = true;
        while (ReserveCount() > 0) {
            float firstThisFrame = -1;
            while (ReserveCount() > 0 && elapsed > next) {
                if (firstThisFrame < 0) firstThisFrame = next;
                const cLaunchShotReserve entry =
                    m_LaunchShotReserve[static_cast<size_t>(m_LaunchShotReserveHead)];
                // The random direction stays only if no target is found.
                float offset = Random::shared().range(0.0f, 360.0f);
                Vector3 toTarget;
                if (cCalc::GetNearestTarget(entry.m_Pos, toTarget, 0)) {
                    // Direction in degrees, turned by -90: a target along +z gives 90 - 90 = 0 and
                    // one along +x gives -90. A target at the very same spot is treated like +x.
                    offset =
                        (toTarget.x == 0 && toTarget.z == 0 ? 0
                                                            : std::atan2(toTarget.z, toTarget.x) * kRad2Deg) -
                        90;
                }
                // One sound at most per burst, and none if the last shot was fired within 0.1
                // seconds, so that quick bursts don't pile up sounds.
                if (firstOfBurst && clock - lastFired > 0.1f)
                    Sys::cSe::PlayOneShot(Sys::eSeId::PL_ACT_SHIELD_bullet);
                firstOfBurst = false;
                float aim = 0;
                const Vector3 one[] = {entry.m_Pos};
                // Entries that fall into the same frame get their distance to the first one as
                // start delay. Those due at 0.15 and 0.20 wait 0 and 0.05, which keeps the rhythm
                // at low frame rates.
                LaunchBullets(aim, false, nullptr, one, {}, entry.m_Idx, offset, entry.m_Attribute,
                              eBulletType::PLAYER_SHOT, 0, entry.m_Attacker, entry.m_AttackIndex, 0,
                              next - firstThisFrame);
                lastFired = clock;
                m_LaunchShotReserveHead = (m_LaunchShotReserveHead + 1) % SHOT_RESERVE_NUM;
                if (m_LaunchShotReserveHead == m_LaunchShotReserveTail) ClearLaunchShotReserve();
                next += interval;
            }
            co_await nextFrame();
            clock += gameTime().deltaTime();
            elapsed += gameTime().deltaTime();
        }
        first = true;
    }
}

}  // namespace Braxo::Play
