/*
 * Feeds each bullet component class to registerType, one call apiece, and keeps no state of its
 * own. The manager, data, base, launch and shadow types come first, then the simple containers,
 * then the bundles numbered 01 to 30. What a class exposes is written in its own describe, so a
 * new field belongs there, while a new class needs a line here and its header among the includes.
 */
#include "battle/bullets/types.h"

#include "battle/bullets/barrier_bundles.h"
#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_bundle_01.h"
#include "battle/bullets/bullet_bundle_02.h"
#include "battle/bullets/bullet_bundle_03.h"
#include "battle/bullets/bullet_bundle_04.h"
#include "battle/bullets/bullet_bundle_07.h"
#include "battle/bullets/bullet_bundle_08.h"
#include "battle/bullets/bullet_bundle_09.h"
#include "battle/bullets/bullet_bundle_10.h"
#include "battle/bullets/bullet_bundle_11.h"
#include "battle/bullets/bullet_bundle_18.h"
#include "battle/bullets/bullet_bundle_24.h"
#include "battle/bullets/bullet_bundle_25.h"
#include "battle/bullets/bullet_bundle_29.h"
#include "battle/bullets/bullet_bundle_30.h"
#include "battle/bullets/bullet_data.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/bullet_movers.h"
#include "battle/bullets/gen_shadow.h"
#include "battle/bullets/laser_bundles.h"
#include "battle/bullets/launch_collider.h"
#include "battle/bullets/launch_position.h"
#include "battle/bullets/main_shot_bundles.h"
#include "battle/bullets/shield_bundles.h"
#include "battle/bullets/simple_bullets.h"

namespace Braxo::Play {

void registerBulletTypes() {
    registerType<mbBulletMan>();
    registerType<mbBulletData>();
    registerType<mbBulletBase>();
    registerType<mbLaunchPosition>();
    registerType<mbLaunchCollider>();
    registerType<mbGenShadow>();
    registerType<mbBullet1>();
    registerType<mbBullet2>();
    // mbBullet3, mbBullet4 and mbBullet5 derive straight from mbBulletBase, so they share no
    // fields with mbBullet1, although several names and defaults match.
    registerType<mbBullet3>();
    registerType<mbBullet4>();
    registerType<mbBullet5>();
    // This one extends mbBullet2, which extends mbBullet1, so both parents are registered above
    // it. Its describe is empty, as is that of mbBullet2; neither adds a field to the schema
    // itself.
    registerType<mbBulletSingle01>();
    // The bundle numbers run from 01 to 30 without a gap, which makes a missing line easy to spot.
    registerType<mbBulletBundle01>();
    registerType<mbBulletBundle02>();
    registerType<mbBulletBundle03>();
    registerType<mbBulletBundle04>();
    registerType<mbBulletBundle05>();
    registerType<mbBulletBundle06>();
    registerType<mbBulletBundle07>();
    registerType<mbBulletBundle08>();
    registerType<mbBulletBundle09>();
    registerType<mbBulletBundle10>();
    registerType<mbBulletBundle11>();
    registerType<mbBulletBundle12>();
    registerType<mbBulletBundle13>();
    registerType<mbBulletBundle14>();
    registerType<mbBulletBundle15>();
    registerType<mbBulletBundle16>();
    registerType<mbBulletBundle17>();
    registerType<mbBulletBundle18>();
    registerType<mbBulletBundle19>();
    registerType<mbBulletBundle20>();
    registerType<mbBulletBundle21>();
    registerType<mbBulletBundle22>();
    registerType<mbBulletBundle23>();
    registerType<mbBulletBundle24>();
    registerType<mbBulletBundle25>();
    registerType<mbBulletBundle26>();
    registerType<mbBulletBundle27>();
    registerType<mbBulletBundle28>();
    registerType<mbBulletBundle29>();
    registerType<mbBulletBundle30>();
}

}  // namespace Braxo::Play
