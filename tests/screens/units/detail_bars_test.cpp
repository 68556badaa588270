// The value bars of the unit detail windows as the baked windows build them. In these windows a value
// too short to read moves its bar left and draws it 50 long: the track it runs in must stay where it
// is, and the part of the bar that shows must start at the track's left edge, as the longer bars do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/mask.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "screens/screens_types.h"
#include "screens/units/unit_param_bar.h"

namespace Braxo::UI {
namespace {

class DetailBars : public ::testing::Test {
  protected:
    void SetUp() override {
        Testing::registerScreensAndBelowTypes();
        std::string error;
        ASSERT_TRUE(
            store.openBootSet(std::filesystem::path(BRAXO_BINARY_DIR) / "content" / "boot.bundle", error))
            << error;
    }

    // The part of the window that holds its value bars, instantiated alone.
    Ref<GameObject> part(const std::string& window, const std::string& path) {
        Ref<GameObject> source = store.loadBuiltIn<GameObject>("View/Window/" + window);
        if (!source) return {};
        Transform* holder = source->transform().find(path);
        return holder ? instantiate(holder->gameObject()) : Ref<GameObject>();
    }

    // The track a bar runs in: the nearest picture from the bar up.
    static RectTransform* track(mbUI_UnitParamBar& bar) {
        for (Transform* t = &bar.transform(); t; t = t->parent())
            if (t->gameObject().getComponent<Picture>()) return RectTransform::of(t->gameObject());
        return nullptr;
    }

    // What shows of the bar's fill: its rectangle within every mask above it.
    static Rect shownFill(mbUI_UnitParamBar& bar) {
        Transform* fill = bar.transform().find("Fill");
        Rect shown = fill ? RectTransform::of(fill->gameObject())->worldRect() : Rect();
        for (Transform* t = fill ? fill->parent() : nullptr; t; t = t->parent()) {
            auto mask = t->gameObject().getComponent<Mask>();
            if (!mask || !mask->enabled()) continue;
            const Rect clip = RectTransform::of(t->gameObject())->worldRect();
            const float x0 = std::max(shown.xMin(), clip.xMin()), x1 = std::min(shown.xMax(), clip.xMax());
            shown = Rect::minMax(x0, shown.yMin(), std::max(x0, x1), shown.yMax());
        }
        return shown;
    }

    Engine engine;
    AssetStore store;
};

TEST_F(DetailBars, AShortValueMovesItsBarNotItsTrack) {
    struct Case {
        const char* window;
        const char* part;
        size_t bars;
    };
    const Case cases[] = {
        {"WINDOW_UnitDetail", "Panel/Params", 3},
        {"WINDOW_UnitDetail2", "Panel/Info/Values", 3},
        {"WINDOW_UnitSimpleDetail", "Main/Values", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Ref<GameObject> values = part(c.window, c.part);
        ASSERT_TRUE(values);
        const auto bars = values->getComponentsInChildren<mbUI_UnitParamBar>(true);
        ASSERT_EQ(bars.size(), c.bars);
        for (const auto& bar : bars) {
            SCOPED_TRACE(bar->gameObject().name() + " of " + bar->transform().parent()->gameObject().name());
            RectTransform* runsIn = track(*bar);
            ASSERT_TRUE(runsIn);
            const Rect before = runsIn->worldRect();
            const float G = bar->m_GaugeLength;
            // Nothing at all, a value well short of the least bar, and one past it.
            const float big = bar->GetParamGauge() == eParamGauge::Score ? 10.0f : 6000.0f;
            for (float value : {0.0f, big / 200, big}) {
                SCOPED_TRACE(value);
                bar->SetGaugeValue(value, 1);
                const Rect now = runsIn->worldRect();
                EXPECT_FLOAT_EQ(now.xMin(), before.xMin()) << "the track moved with the bar";
                EXPECT_FLOAT_EQ(now.width, before.width);
                const Rect fill = shownFill(*bar);
                EXPECT_NEAR(fill.xMin(), before.xMin(), 0.01f)
                    << "the bar does not start at the track's edge";
                // A short bar shows at least half the least length and grows with its value.
                const float f = bar->CalculateGaugeValue(value);
                const float shown = G * f >= mbUI_UnitParamBar::BAR_WIDTH_MIN
                                        ? G * f
                                        : mbUI_UnitParamBar::BAR_WIDTH_MIN / 2 + G * f / 2;
                EXPECT_NEAR(fill.width, std::min(shown, before.width), 0.01f);
            }
        }
        destroyImmediate(values);
    }
}

}  // namespace
}  // namespace Braxo::UI
