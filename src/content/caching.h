// The first download: one pass, with a progress bar, over the bundles every session needs, plus
// those of the first tutorial stage until it has been cleared on this device. Each bundle is
// dropped once it has arrived; the pass only warms the bundle cache.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Braxo::Sys {

class cWWW;

class cCaching {
  public:
    static constexpr int64_t NEED_CACHING_SIZE = 3145728;  // 3 MiB
    static constexpr int64_t FIRST_STAGE_ID = 1001001001;
    static constexpr int EXEC_LIMIT = 3;
    static constexpr int LOW_MEMORY_EXEC_LIMIT = 1;
    static const std::vector<std::string>& fixList();

    struct cInfo {
        std::string abName;
        int32_t size = 0;
        float progress = 0;
        std::shared_ptr<cWWW> www;
    };

    cCaching();
    // The list before the cache is consulted: the fixed set, then the first stage's bundles.
    static std::vector<std::string> makeCachingList();

    bool isNeedCaching() const { return m_amountSize > NEED_CACHING_SIZE - 1; }
    void Update();
    float progress() const { return m_progress; }
    bool isDone() const { return m_isDone; }
    int64_t amountSize() const { return m_amountSize; }

  private:
    std::vector<cInfo> m_infoList;
    int64_t m_amountSize = 0;
    std::deque<size_t> m_queue;  // indexes into m_infoList
    std::vector<size_t> m_exec;
    int m_execLimit = EXEC_LIMIT;
    bool m_started = false;
    bool m_isDone = false;
    float m_progress = 0;
};

}  // namespace Braxo::Sys
