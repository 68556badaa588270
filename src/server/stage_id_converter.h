// A stage is one 64-bit id: category × 1,000,000,000 + chapter × 1,000,000 + order × 1,000 +
// difficulty, each part below 1000. An event is named by the id of its stages with order and
// difficulty 0, a story by the id with difficulty 0.
#pragma once

#include <cstdint>

#include "server/records/master_types.h"
#include "server/view_id.h"

namespace Braxo::Network {

class cStageIdConverter {
  public:
    struct Parts {
        int64_t category = 0;
        int64_t chapter = 0;
        int64_t order = 0;
        int64_t difficulty = 0;
    };

    static constexpr int64_t getStageId(int64_t category, int64_t chapter, int64_t order,
                                        int64_t difficulty) {
        return (category * 1000000 + chapter * 1000 + order) * 1000 + difficulty;
    }
    // chapterOrder is chapter × 1000 + order.
    static constexpr int64_t getStageId(int64_t category, int64_t chapterOrder, int64_t difficulty) {
        return category * 1000000000 + chapterOrder * 1000 + difficulty;
    }
    static constexpr int64_t getStageCategory(int64_t stageId) { return stageId / 1000000000; }
    static constexpr int64_t getStageChapter(int64_t stageId) { return stageId % 1000000000 / 1000000; }
    static constexpr int64_t getStageOrder(int64_t stageId) { return stageId % 1000000 / 1000; }
    static constexpr int64_t getStageDifficulty(int64_t stageId) { return stageId % 1000; }
    static constexpr Parts extract(int64_t stageId) {
        return {getStageCategory(stageId), getStageChapter(stageId), getStageOrder(stageId),
                getStageDifficulty(stageId)};
    }
    static constexpr int64_t getEventId(int64_t stageId) {
        return (getStageCategory(stageId) * 1000 + getStageChapter(stageId)) * 1000000;
    }
    static constexpr int64_t getStoryId(int64_t stageId) {
        return ((getStageCategory(stageId) * 1000 + getStageChapter(stageId)) * 1000 +
                getStageOrder(stageId)) *
               1000;
    }
    // Every floor of the endless challenge plays the same stage.
    static constexpr int64_t getInfiniteTryStageId(int64_t stageId, int64_t /*loopFloor*/) { return stageId; }
    // The selection view of a category; None for a category without one.
    static View::eView convertCategoryToView(GM::eStageCategory category);
};

}  // namespace Braxo::Network
