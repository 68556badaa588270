// Holds the main loop to 60 frames a second of real time. Game time does not come from here: every
// frame is 1/60 s of game time however long it really took.
#pragma once

#include <chrono>

namespace Braxo {

class FramePacer {
  public:
    static constexpr int kFramesPerSecond = 60;

    FramePacer();
    // Sleeps until the next frame is due. A loop that fell more than a few frames behind starts
    // counting afresh instead of rushing through the backlog.
    void waitForNextFrame();

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_Due;
};

}  // namespace Braxo
