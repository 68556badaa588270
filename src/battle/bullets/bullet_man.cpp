/*
 * Holds the manager's instance pointer, the numbering of bullet kinds, the serial grouping and the
 * battle time. Absolute kinds form one unbroken run: enemy bullets 0 to 12, party shots 13 to 648,
 * effects 649 to 656, items 657 to 680 and the enemy kind 681. GetKind and KindPath both take
 * their borders from GetKindHead, so a changed kind count shifts every later range.
 */
#include "battle/bullets/bullet_man.h"

#include "battle/runtime/map_entry.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace Braxo::Play {

mbBulletMan* mbBulletMan::s_Instance = nullptr;

mbBulletMan::mbBulletMan() = default;
mbBulletMan::~mbBulletMan() {
    // The pointer is cleared only if it still names this object, so destroying an old manager
    // leaves a newer one in place.
    if (s_Instance == this) s_Instance = nullptr;
}

mbBulletMan* mbBulletMan::Instance() {
    return s_Instance;
}

void mbBulletMan::describe(Type<mbBulletMan>& type) {
    type.field("GAME_SPACE", &mbBulletMan::GAME_SPACE);
    type.field("STAGE_TIMER", &mbBulletMan::STAGE_TIMER);
    type.link("m_TargetObj", &mbBulletMan::m_TargetObj);
    type.field("m_BulletLaunchBase", &mbBulletMan::m_BulletLaunchBase);
    type.field("m_BulletLaunchPattern", &mbBulletMan::m_BulletLaunchPattern);
}

int mbBulletMan::GetKindHead(eBulletType type) {
    switch (type) {
        case eBulletType::ENEMY_BULLET:
            return 0;
        case eBulletType::PLAYER_SHOT:
            return BULLET_KIND;
        case eBulletType::EFFECT:
            return BULLET_KIND + SHOT_KIND_ALL;
        case eBulletType::ITEM:
            return BULLET_KIND + SHOT_KIND_ALL + EFFECT_KIND;
        case eBulletType::ENEMY:
            return BULLET_KIND + SHOT_KIND_ALL + EFFECT_KIND + ITEM_KIND;
        default:
            return 0;
    }
}

// Each head serves as the exclusive upper limit of the range before it, so the tests must stay in
// ascending order.
mbBulletMan::eBulletType mbBulletMan::GetKind(int kind) {
    if (kind < 0) return eBulletType::NONE;
    if (kind < GetKindHead(eBulletType::PLAYER_SHOT)) return eBulletType::ENEMY_BULLET;
    if (kind < GetKindHead(eBulletType::EFFECT)) return eBulletType::PLAYER_SHOT;
    if (kind < GetKindHead(eBulletType::ITEM)) return eBulletType::EFFECT;
    if (kind < GetKindHead(eBulletType::ENEMY)) return eBulletType::ITEM;
    if (kind < TOTAL_KIND) return eBulletType::ENEMY;
    return eBulletType::NONE;
}

std::string mbBulletMan::KindPath(int kind) {
    switch (GetKind(kind)) {
        case eBulletType::ENEMY_BULLET:
            return format("Play/Bullet/EnemyBullet{0:D3}", kind);
        case eBulletType::EFFECT:
            return format("Play/Bullet/Effect{0:D3}", kind - GetKindHead(eBulletType::EFFECT));
        case eBulletType::ITEM:
            return format("Play/Bullet/Item{0:D3}", kind - GetKindHead(eBulletType::ITEM));
        case eBulletType::ENEMY:
            return format("Play/Bullet/Enemy{0:D3}", kind - GetKindHead(eBulletType::ENEMY));
        case eBulletType::PLAYER_SHOT:
            break;
        default:
            return {};
    }
    // The sizes must add up to SHOT_KIND_ALL, here 636, or the last shots would get an empty path.
    // Kind 300 is shot 287; less the 241 of group 0 it is number 46 of group 1,
    // "Play/Bullet1000/Shot1046".
    static constexpr int GROUP_SIZES[] = {SHOT_KIND,     SHOT_KIND1000, SHOT_KIND2000, SHOT_KIND3000,
                                          SHOT_KIND4000, SHOT_KIND5000, SHOT_KIND6000};
    int s = kind - BULLET_KIND;
    for (int group = 0; group < 7; ++group) {
        if (s < GROUP_SIZES[group]) {
            if (group == 0) return format("Play/Bullet/Shot{0:D3}", s);
            return format("Play/Bullet{0}000/Shot{1}{2:D3}", group, group, s);
        }
        s -= GROUP_SIZES[group];
    }
    return {};
}

int mbBulletMan::GetItemIdx(int idx) {
    if (idx < COIN_ID2) return -1;
    switch (idx) {
        case COIN_ID2:
            return 5;
        case COIN_ID:
            return 0;
        case LIFE_ORB_ID:
            return 1;
        case POWER_ORB_ID:
            return 2;
        case BERSERK_ORB_ID:
            return 6;
        case VANISH_ORB_ID:
            return 7;
        case BOMB_ORB_ID:
            return 8;
        case TIME_STOP_ORB_ID:
            return 9;
        case CRYSTAL1_ID:
            return 10;
        case CRYSTAL2_ID:
            return 11;
        case CRYSTAL3_ID:
            return 12;
        case BIG_COIN_ID:
            return 13;
        default:
            // The cups continue after the big coin's 13: 32 gives 14 and 34 gives 16. No upper
            // limit is applied to larger ids.
            return idx - 18;
    }
}

void mbBulletMan::DoOneGroup(bool one) {
    if (!one) {
        // Rounds up to the next multiple of 256, so 0x105 becomes 0x200 while 0x200 stays. Closing
        // twice in a row therefore skips no further numbers.
        m_SerialNo = (m_SerialNo + 0xFFu) & ~0xFFu;
    }
    m_DoOneGroup = one;
}

void mbBulletMan::onDestroy() {
    logDebug("bullet manager destroyed");
    // The stage's map goes with the battle's bullets.
    if (auto* map = mbMapEntry::Instance()) destroy(map->object());
    if (s_Instance == this) s_Instance = nullptr;
}

void mbBulletMan::onUpdate() {
    // Time stands still until the start routine has set m_isStartDone, so loading does not count.
    if (m_isStartDone) m_Time += gameTime().deltaTime();
}

}  // namespace Braxo::Play
