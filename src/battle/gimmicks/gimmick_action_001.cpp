/*
 * Turns the first four record values into the whole-number pattern words of the builder child,
 * then each frame drifts the obstacle with the map and checks its visibility.
 */
#include "battle/gimmicks/gimmick_action_001.h"

#include "battle/gimmicks/generate.h"
#include "engine/base/numbers.h"

namespace Braxo::Play {

void mbGimmickAction001::SetParams(const std::vector<float>& vals) {
    auto builder = getComponentInChildren<mbGenerate>(true).get();
    if (!builder) return;
    // Brings the list to exactly four words, so the indexed writes below stay in bounds.
    builder->m_Pattern.resize(mbGenerate::PAT_NUM, 0);
    for (size_t i = 0; i < size_t(mbGenerate::PAT_NUM); ++i) builder->m_Pattern[i] = toInt(Param(vals, i));
}

void mbGimmickAction001::onUpdate() {
    DriftWithMap();
    CheckVisible();
}

}  // namespace Braxo::Play
