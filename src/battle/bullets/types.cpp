#include "battle/bullets/types.h"

#include "battle/bullets/bullet_base.h"
#include "battle/bullets/bullet_data.h"
#include "battle/bullets/bullet_man.h"
#include "battle/bullets/launch_position.h"

namespace Braxo::Play {

void registerBulletTypes() {
    registerType<mbBulletMan>();
    registerType<mbBulletData>();
    registerType<mbBulletBase>();
    registerType<mbLaunchPosition>();
}

}  // namespace Braxo::Play
