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
#include "battle/bullets/bullet_launch_base.h"
#include "battle/bullets/bullet_launch_pattern.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/bullet_movers.h"
#include "battle/bullets/bullet_records.h"
#include "battle/bullets/bullet_work.h"
#include "battle/bullets/gen_shadow.h"
#include "battle/bullets/laser_bundles.h"
#include "battle/bullets/launch_collider.h"
#include "battle/bullets/launch_position.h"
#include "battle/bullets/launch_shot_reserve.h"
#include "battle/bullets/main_shot_bundles.h"
#include "battle/bullets/shield_bundles.h"
#include "battle/bullets/simple_bullets.h"
#include "battle/collision/collision_info.h"

namespace Braxo::Play {

void registerBulletTypes() {
    registerType<mbBulletMan>();
    registerType<mbBulletData>();
    registerType<mbLaunchPosition>();
}

}  // namespace Braxo::Play
