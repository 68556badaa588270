/*
 * Keeps a due time that moves on by whole frames, so one late wake-up does not shift the later
 * ones.
 */
#include "engine/device/frame_pacer.h"

#include <thread>

namespace Braxo {
namespace {

constexpr auto kFrame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(1.0 / FramePacer::kFramesPerSecond));
constexpr int kMostFramesBehind = 3;

}  // namespace

FramePacer::FramePacer() : m_Due(Clock::now() + kFrame) {}

void FramePacer::waitForNextFrame() {
    auto now = Clock::now();
    if (now < m_Due) {
        std::this_thread::sleep_until(m_Due);
        m_Due += kFrame;
        return;
    }
    m_Due += kFrame;
    // Five frames late is still four after the step above, over the limit of three, so counting
    // restarts from now.
    if (now - m_Due > kFrame * kMostFramesBehind) m_Due = now + kFrame;
}

}  // namespace Braxo
