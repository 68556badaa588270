#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "bake/error.h"
#include "bake/picture.h"

using namespace Braxo;

namespace {

// A seamless picture in the usual way: a blurred blot over its left edge, drawn again one width to
// the right so that the part cut off on the left comes back on the right.
std::string blot(const std::string& repeat) {
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" )svg" + repeat +
           R"svg(><defs><filter id="soft" x="-50%" y="-50%" width="200%" height="200%">)svg"
           R"svg(<feGaussianBlur stdDeviation="4"/></filter>)svg"
           R"svg(<circle id="c" cx="0" cy="16" r="8" fill="#ffffff" filter="url(#soft)"/></defs>)svg"
           R"svg(<rect width="32" height="32" fill="#000000"/><use href="#c"/><use href="#c" x="32"/></svg>)svg";
}

// How far the red of the first column differs from that of the last, summed down the picture.
int edgeStep(const Bake::Picture& picture) {
    const auto& p = picture.pixels;
    int step = 0;
    for (int y = 0; y < p.height; ++y) {
        const auto at = [&](int x) { return int(p.rgba[(static_cast<size_t>(y) * p.width + x) * 4]); };
        step += std::abs(at(0) - at(p.width - 1));
    }
    return step;
}

}  // namespace

// Drawn on a canvas of its own size, the blot beyond an edge lends nothing to the blur inside it, so
// the two edges that meet in a repeat differ; drawn as a repeating picture they match.
TEST(SvgRepeat, ARepeatingPictureMeetsItselfWithoutASeam) {
    const Bake::Picture plain = Bake::rasterSvg(blot(""), "blot.svg", 1);
    const Bake::Picture repeating = Bake::rasterSvg(blot(R"svg(data-repeat="true")svg"), "blot.svg", 1);
    ASSERT_EQ(repeating.pixels.width, 32);
    ASSERT_EQ(repeating.pixels.height, 32);
    EXPECT_GT(edgeStep(plain), 100);
    EXPECT_LT(edgeStep(repeating), 40);
    // The middle of the picture is drawn as before.
    const size_t middle = (16 * 32 + 16) * 4;
    EXPECT_NEAR(plain.pixels.rgba[middle], repeating.pixels.rgba[middle], 2);
    EXPECT_EQ(Bake::rasterSvg(blot(R"svg(data-repeat="true")svg"), "blot.svg", 2).pixels.width, 64);
}

TEST(SvgRepeat, AnUnknownRepeatValueIsAnError) {
    EXPECT_THROW(Bake::rasterSvg(blot(R"svg(data-repeat="yes")svg"), "blot.svg", 1), Bake::SourceError);
}
