// The gacha's banner row lays itself out from its three authored values: the row's width, the
// margins on either side (half that width) and the spacing (a banner and its gap), or stays hidden
// without a banner width.
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "screens/gacha/gacha_widgets.h"
#include "screens_fixture.h"

namespace Braxo::Testing {
namespace {

class GachaBannerRow : public ScreensTest {};

TEST_F(GachaBannerRow, SizesTheRowFromItsWidthGapAndFullWidthChoice) {
    struct Case {
        bool full;
        int width, space;
        bool shown;
        float rowWidth;
        int margin;
        float spacing;
    };
    const Case cases[] = {
        {false, 250, 10, true, 250, 125, 260},
        {true, 251, 10, true, 600, 300, 261},
        {false, 251, 0, true, 251, 125, 251},
        {false, 0, 10, false, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "full " << c.full << ", width " << c.width);
        auto row = GameObject::create("Row");
        auto rect = row->addComponent<RectTransform>();
        rect->setSizeDelta({100, 80});
        auto layout = row->addComponent<HorizontalLayoutGroup>();
        auto adjust = row->addComponent<View::cGachaBunnerAdjust>();
        adjust->Rect = rect;
        adjust->Rayout = layout;
        adjust->UseFullWidth = c.full;
        adjust->BannerWidth = c.width;
        adjust->BannerSpace = c.space;
        adjust->SetData();
        EXPECT_EQ(row->activeSelf(), c.shown);
        EXPECT_EQ(rect->sizeDelta().x, c.rowWidth);
        EXPECT_EQ(rect->sizeDelta().y, 80) << "the row keeps its height";
        if (!c.shown) continue;
        EXPECT_EQ(layout->padding().left, c.margin);
        EXPECT_EQ(layout->padding().right, c.margin);
        EXPECT_EQ(layout->spacing(), c.spacing);
    }
}

}  // namespace
}  // namespace Braxo::Testing
