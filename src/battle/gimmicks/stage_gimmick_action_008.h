// Item transparency (stage gimmick 8): dropped items cannot be seen; it only raises m_ItemTransparency, which
// other parts read.
#pragma once

#include "battle/gimmicks/stage_gimmick_action_base.h"

namespace Braxo::Play {

class mbStageGimmickAction008 : public mbStageGimmickActionBase {
    BRAXO_OBJECT(mbStageGimmickAction008, mbStageGimmickActionBase)
  public:
    void onStart() override;
    void onDestroy() override;
};

}  // namespace Braxo::Play
