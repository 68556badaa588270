// Warp point (map gimmick 25): paired with the other point of its id; while both lie wholly inside the
// unit's movable area they light up, and the unit stepping close to one is carried to the other.
#pragma once

#include "battle/gimmicks/gimmick_action_base.h"

namespace Braxo::Play {

class mbGimmickAction025 : public mbGimmickActionBase {
    BRAXO_OBJECT(mbGimmickAction025, mbGimmickActionBase)
  public:
    int m_Id = 0;
    bool m_Active = false;
    bool m_WarpOut = false;  // the unit has just arrived here
    float m_WarpOutCount = 0;
    bool m_PairActive = false;
    Ref<GameObject> m_NextPoint;

    void SetParams(const std::vector<float>& vals) override;
    void onStart() override;
    void onUpdate() override;

    Ref<GameObject> GetNextPoint() const;
    Routine WarpAction();
    Routine MoveAction();

    static void describe(Type<mbGimmickAction025>& type);
};

}  // namespace Braxo::Play
