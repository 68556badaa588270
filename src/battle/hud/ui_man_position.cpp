// The projection of battle positions into the HUD grid (576 by 1024, centred on the screen).
#include "battle/hud/ui_man.h"
#include "engine/base/numbers.h"
#include "engine/render/camera.h"

namespace Braxo::Play {

Vector3 mbUIMan::ConvToUIPos(Vector3 objPos, bool inScreen) const {
    if (!m_mainCamera) return {};
    const Vector3 viewport = m_mainCamera->worldToViewportPoint(objPos);
    Vector3 pos{viewport.x * m_ScreenWidth - m_ScreenWidth / 2,
                viewport.y * m_ScreenHeight - m_ScreenHeight / 2, 0};
    if (inScreen) {
        const float limitX = SCREEN_LIMIT_X * m_ScreenWidth;
        const float limitY = SCREEN_LIMIT_Y * m_ScreenHeight;
        pos.x = clamp(pos.x, -limitX, limitX);
        pos.y = clamp(pos.y, -limitY, limitY);
    }
    return pos;
}

}  // namespace Braxo::Play
