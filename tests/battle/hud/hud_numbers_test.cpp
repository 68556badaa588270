// The floating numbers of defeats and damage: which glyphs a value is drawn with, in which order,
// and how they stand side by side, with the glyph widths and pictures of the sample game's number
// container.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/bullets/bullet_bundle_30.h"
#include "battle/party/calc.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace Braxo::Play {
namespace {

class HudNumbers : public ::testing::Test {
  protected:
    HudNumbers() {
        cCalc::m_wp00 = Vector3(-40, 0, -40);
        cCalc::m_wp10 = Vector3(40, 0, -40);
        cCalc::m_wp01 = Vector3(-40, 0, 50);
        cCalc::m_wp11 = Vector3(40, 0, 50);
        numbers = host->addComponent<mbBulletBundle30>();
        // As on the number container of the sample game: digits 0 to 9, then the three glyphs of
        // the score mark.
        numbers->m_NumWidths = {0.62f, 0.5f,  0.62f, 0.62f, 0.62f, 0.62f, 0.62f,
                                0.62f, 0.62f, 0.62f, 0.5f,  0.42f, 0.5f};
        numbers->m_NumTime = {0.0385f, 0.1154f, 0.1923f, 0.2692f, 0.3462f, 0.4231f, 0.5f,
                              0.5769f, 0.6538f, 0.7308f, 0.8077f, 0.8846f, 0.9615f};
    }
    ~HudNumbers() override { cCalc::ResetStatics(); }

    // The glyphs of the particles from `first` on, read back from the picture each one shows.
    std::vector<int> Glyphs(int first) const {
        std::vector<int> out;
        for (int i = first; i < numbers->m_EmitNum; ++i) {
            const Particle& p = numbers->m_Particles[static_cast<size_t>(i)];
            const float time = 1 - p.remainingLifetime / p.startLifetime;
            int best = -1;
            for (size_t g = 0; g < numbers->m_NumTime.size(); ++g)
                if (std::fabs(numbers->m_NumTime[g] - time) < 1e-3f) best = static_cast<int>(g);
            out.push_back(best);
        }
        return out;
    }

    Engine engine;
    Ref<GameObject> host = GameObject::create("Numbers");
    Ref<mbBulletBundle30> numbers;
};

// A score carries the three-glyph mark before its digits, a damage number its digits alone; the
// digits run from the last to the first, and a negative value shows its digits' magnitudes.
TEST_F(HudNumbers, ValuesBecomeTheirGlyphsInDrawingOrder) {
    struct Case {
        int64_t value;
        bool damage;
        std::vector<int> glyphs;
    };
    const Case cases[] = {
        {1234, false, {12, 11, 10, 4, 3, 2, 1}},
        {1234, true, {4, 3, 2, 1}},
        {0, true, {0}},
        {0, false, {12, 11, 10, 0}},
        {-305, true, {5, 0, 3}},
        {9000000000LL, true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 9}},
    };
    for (const Case& c : cases) {
        const int first = numbers->m_EmitNum;
        numbers->Emit(Vector3(0, 0, 5), c.value, 1, 0, false, c.damage);
        EXPECT_EQ(Glyphs(first), c.glyphs) << c.value;
    }
}

// The glyphs stand side by side, each half its own width plus half its neighbour's from the one
// before, right to left as they are drawn from the last digit.
TEST_F(HudNumbers, GlyphsStandSideBySideByTheirWidths) {
    numbers->m_DamageScaleX = ParticleCurve::linear(1, 1);  // glyphs of their full width from the start
    numbers->Emit(Vector3(0, 0, 5), 110, 1, 0, false, true);
    ASSERT_EQ(numbers->m_EmitNum, 3);
    const float x0 = numbers->m_Particles[0].position.x;
    const float x1 = numbers->m_Particles[1].position.x;
    const float x2 = numbers->m_Particles[2].position.x;
    // "0" then "1" then "1": steps of (0.62 + 0.5) / 2 and (0.5 + 0.5) / 2 glyph widths.
    EXPECT_GT(x0, x1);
    EXPECT_GT(x1, x2);
    EXPECT_NEAR((x0 - x1) / (x1 - x2), (0.62f + 0.5f) / (0.5f + 0.5f), 1e-3f);
}

// A container that has no room for the whole number draws none of it.
TEST_F(HudNumbers, ANumberThatDoesNotFitIsLeftOut) {
    while (numbers->m_EmitNum + 10 <= 511) numbers->Emit(Vector3(0, 0, 5), 1234567890, 1, 0, false, true);
    const int before = numbers->m_EmitNum;
    numbers->Emit(Vector3(0, 0, 5), 1234567890, 1, 0, false, true);
    EXPECT_EQ(numbers->m_EmitNum, before);
}

// The longer side keeps its length; the tilt about the other axis foreshortens the shorter one.
TEST(HudNumberTilt, TheShorterSideIsAProjectionOfTheLonger) {
    struct Case {
        float sx, sy;
        Vector3 want;
    };
    const Case cases[] = {
        {2, 1, {60, 0, 0}}, {1, 2, {0, 60, 0}}, {1, 1, {0, 0, 0}}, {4, 0, {90, 0, 0}}, {3, 3, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 got = mbBulletBundle30::GetRotVector(c.sx, c.sy);
        EXPECT_NEAR(got.x, c.want.x, 1e-4f) << c.sx << " x " << c.sy;
        EXPECT_NEAR(got.y, c.want.y, 1e-4f) << c.sx << " x " << c.sy;
        EXPECT_EQ(got.z, 0) << c.sx << " x " << c.sy;
    }
}

}  // namespace
}  // namespace Braxo::Play
