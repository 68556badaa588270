// The two winged chests: their flight over the map, on top of the mimic chest's gauge.
#include <cmath>

#include "battle/gimmicks/gimmick_action_029.h"
#include "battle/gimmicks/gimmick_action_030.h"
#include "engine/base/numbers.h"

namespace Braxo::Play {

namespace {

// Also the index at which the tail begins in the rebuilt record, whatever its place in the longer
// list was.
constexpr size_t CHEST_HEAD = 8;  // record values 0 to 7 are the mimic chest's

// The mimic chest's 22-value record: the head of `vals`, then its tail from `tail` on.
std::vector<float> chestRecord(const std::vector<float>& vals, size_t tail) {
    // The smaller of the two sizes keeps the end iterator inside a list of fewer than eight
    // values.
    std::vector<float> record(vals.begin(), vals.begin() + std::min(CHEST_HEAD, vals.size()));
    // Pads a short head with zeros, so that the tail still starts at index 8.
    record.resize(CHEST_HEAD, 0.0f);
    // A list that ends before `tail` gives a record of just the eight head values.
    if (tail < vals.size()) record.insert(record.end(), vals.begin() + long(tail), vals.end());
    return record;
}

// How far a ramp of `total` seconds has got with `left` to go; a ramp of no length is done.
float progress(float total, float left) {
    // With a total of 2 and 0.5 left this gives 0.75. The last frame usually overshoots and makes
    // `left` negative; the clamp turns that into exactly 1.
    return total > 0 ? clamp01((total - left) / total) : 1.0f;
}

}  // namespace

void mbGimmickAction029::SetParams(const std::vector<float>& vals) {
    // Values 8 to 18 belong to the flight, so the chest's tail starts at 19: its record value 8 is
    // value 19 of this list.
    mbGimmickAction007::SetParams(chestRecord(vals, 19));
    m_Angle = Param(vals, 8);
    m_TurnStartTime = Param(vals, 9);
    m_TurnTime = Param(vals, 10);
    m_TurnAngle = Param(vals, 11);
    m_Speed = Param(vals, 12);
    // The two speed ramps lie one after the other, three values each: 13 to 15, then 16 to 18.
    for (size_t k = 0; k < 2; ++k) {
        m_AcceleStartTime[k] = Param(vals, 13 + 3 * k);
        m_AcceleTime[k] = Param(vals, 14 + 3 * k);
        m_AcceleVal[k] = Param(vals, 15 + 3 * k);
    }
    // Both routines work from the fields filled above, so they are started last.
    startRoutine(RotateAction());
    startRoutine(AcceleAction());
}

void mbGimmickAction029::onUpdate() {
    // The velocity is per second of battle time. The move comes first, so ChestUpdate runs with
    // the chest at its new place.
    transform().setPosition(transform().position() + m_LocalVelocity * BattleDeltaTime());
    ChestUpdate();
}

void mbGimmickAction029::Idle() {
    // Turns angle and speed into the velocity that onUpdate applies. RotateAction changes the
    // angle alone; its turn reaches the movement because AcceleAction calls this on each of its
    // frames.
    m_LocalVelocity = GetVelocity(m_Angle, m_Speed);
}

Routine mbGimmickAction029::RotateAction() {
    for (float w = m_TurnStartTime; w > 0;) {
        co_await nextFrame();
        w -= BattleDeltaTime();
    }
    // Taken after the wait. Each step computes the angle from this start instead of adding to the
    // last one, so rounding does not build up: from 90 with a turn of 180, three quarters of the
    // way gives 225.
    const float a0 = m_Angle;
    const float total = m_TurnTime;
    // A turn of no length does not turn at all.
    for (float t = total; t > 0;) {
        t -= BattleDeltaTime();
        m_Angle = a0 + progress(total, t) * m_TurnAngle;
        co_await nextFrame();
    }
}

Routine mbGimmickAction029::AcceleAction() {
    for (size_t k = 0; k < 2; ++k) {
        for (float w = m_AcceleStartTime[k]; w > 0;) {
            Idle();
            co_await nextFrame();
            w -= BattleDeltaTime();
        }
        const float total = m_AcceleTime[k];
        // The second ramp starts from the speed the first one left. A ramp of no length skips the
        // loop below, and its change of speed is not applied.
        const float s1 = m_Speed, s2 = s1 + m_AcceleVal[k];
        for (float t = total; t > 0;) {
            t -= BattleDeltaTime();
            // Speed stops at zero and never reverses: from 4 with a change of -6 it reaches 0 at
            // two thirds of the ramp, and the next ramp then starts from 0, not from -2.
            m_Speed = std::max(s1 + (s2 - s1) * progress(total, t), 0.0f);
            Idle();
            co_await nextFrame();
        }
    }
    // Runs on after the last ramp because RotateAction may still be changing the angle.
    while (true) {
        Idle();
        co_await nextFrame();
    }
}

void mbGimmickAction029::describe(Type<mbGimmickAction029>& type) {
    type.field("m_TurnStartTime", &mbGimmickAction029::m_TurnStartTime);
    type.field("m_TurnTime", &mbGimmickAction029::m_TurnTime);
    type.field("m_TurnAngle", &mbGimmickAction029::m_TurnAngle);
    type.field("m_AcceleStartTime", &mbGimmickAction029::m_AcceleStartTime);
    type.field("m_AcceleTime", &mbGimmickAction029::m_AcceleTime);
    type.field("m_AcceleVal", &mbGimmickAction029::m_AcceleVal);
    type.field("m_LocalVelocity", &mbGimmickAction029::m_LocalVelocity);
}

void mbGimmickAction030::SetParams(const std::vector<float>& vals) {
    // This flight takes values 8 to 16, so the chest's tail starts at 17.
    mbGimmickAction007::SetParams(chestRecord(vals, 17));
    m_Angle = Param(vals, 8);
    m_TurnStartTime = Param(vals, 9);
    m_TurnAngle = Param(vals, 10);
    // m_Speed1 keeps the cruising speed for the ramps to scale, while m_Speed is the speed of the
    // moment.
    m_Speed1 = m_Speed = Param(vals, 11);
    m_DecelerateStartTime = Param(vals, 12);
    m_DecelerateTime = Param(vals, 13);
    m_StopTime = Param(vals, 14);
    m_AccelerateTime = Param(vals, 15);
    m_TurnTimes = toInt(Param(vals, 16, 1));
    startRoutine(AcceleAction());
    startRoutine(RotateAction());
}

void mbGimmickAction030::onUpdate() {
    transform().setPosition(transform().position() + m_LocalVelocity * BattleDeltaTime());
    ChestUpdate();
}

void mbGimmickAction030::Idle() {
    m_LocalVelocity = GetVelocity(m_Angle, m_Speed);
}

Routine mbGimmickAction030::AcceleAction() {
    // Counts the caller's timer down through the reference and refreshes the velocity; the wait
    // for the next frame stays in the routine itself.
    auto hold = [this](float& w) {
        w -= BattleDeltaTime();
        Idle();
    };
    if (m_TurnTimes <= 0) {
        // No cycles: straight on at the cruising speed.
        while (true) {
            Idle();
            co_await nextFrame();
        }
    }
    for (int cycle = 0; cycle < m_TurnTimes; ++cycle) {
        // The first cycle has no speeding up, since SetParams already set the cruising speed. Each
        // later one starts from the standstill that ended the cycle before.
        if (cycle > 0) {
            if (m_AccelerateTime <= 0) {
                m_Speed = m_Speed1;
            } else {
                for (float t = m_AccelerateTime; t > 0;) {
                    t -= BattleDeltaTime();
                    m_Speed = std::max(m_Speed1 * progress(m_AccelerateTime, t), 0.0f);
                    Idle();
                    co_await nextFrame();
                }
            }
        }
        for (float w = m_DecelerateStartTime; w > 0;) {
            hold(w);
            co_await nextFrame();
        }
        if (m_DecelerateTime <= 0) {
            m_Speed = 0;
        } else {
            for (float t = m_DecelerateTime; t > 0;) {
                t -= BattleDeltaTime();
                // Falls in a straight line from the cruising speed: at 6 with a time of 2, 0.5
                // before the end the speed is 1.5.
                m_Speed = std::max(m_Speed1 * (1 - progress(m_DecelerateTime, t)), 0.0f);
                Idle();
                co_await nextFrame();
            }
        }
        for (float w = m_StopTime; w > 0;) {
            hold(w);
            co_await nextFrame();
        }
    }
    // After the last cycle the chest stays at rest; with one cycle it cruises, brakes once and
    // does not set off again.
    m_Speed = 0;
    while (true) {
        Idle();
        co_await nextFrame();
    }
}

Routine mbGimmickAction030::RotateAction() {
    for (int i = 0; i < m_TurnTimes; ++i) {
        for (float w = m_TurnStartTime; w > 0;) {
            co_await nextFrame();
            w -= BattleDeltaTime();
        }
        // The turn is made in one jump. fmod keeps the sign of its first argument, so 30 with a
        // turn of -90 gives -60, which the next line makes 300.
        m_Angle = std::fmod(m_Angle + m_TurnAngle, 360.0f);
        if (m_Angle < 0) m_Angle += 360;
        // Waits out the rest of the period, so turns lie one full period apart. With times 1, 2, 1
        // and 3 and a turn start of 4, they come at 4 and 11; cruising starts at 0 and 7, so each
        // turn falls 4 after it.
        for (float w =
                 m_AccelerateTime + m_DecelerateStartTime + m_DecelerateTime + m_StopTime - m_TurnStartTime;
             w > 0;) {
            co_await nextFrame();
            w -= BattleDeltaTime();
        }
    }
}

void mbGimmickAction030::describe(Type<mbGimmickAction030>& type) {
    type.field("m_TurnStartTime", &mbGimmickAction030::m_TurnStartTime);
    type.field("m_TurnAngle", &mbGimmickAction030::m_TurnAngle);
    type.field("m_DecelerateStartTime", &mbGimmickAction030::m_DecelerateStartTime);
    type.field("m_DecelerateTime", &mbGimmickAction030::m_DecelerateTime);
    type.field("m_StopTime", &mbGimmickAction030::m_StopTime);
    type.field("m_AccelerateTime", &mbGimmickAction030::m_AccelerateTime);
    type.field("m_Speed1", &mbGimmickAction030::m_Speed1);
    type.field("m_TurnTimes", &mbGimmickAction030::m_TurnTimes);
    type.field("m_LocalVelocity", &mbGimmickAction030::m_LocalVelocity);
}

}  // namespace Braxo::Play
