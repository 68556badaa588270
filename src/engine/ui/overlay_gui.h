// An immediate-mode overlay for developer tools: a component that implements OverlayGuiDrawer has
// onOverlayGui called once a frame while it is active and enabled, and in it calls the functions
// below. They place labels and buttons, answer whether a button was tapped this frame, and the
// result is drawn over everything else. Rectangles are screen pixels from the top left corner.
//
//   OverlayGui::beginArea({0, h / 8.0f, w / 4.0f, h * 0.75f});
//   if (OverlayGui::button("Test play")) startTestPlay();
//   OverlayGui::endArea();
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Braxo {

class QuadBatch;

// Implemented by a component; it is asked for its overlay while it is active and enabled.
class OverlayGuiDrawer {
  public:
    OverlayGuiDrawer();
    virtual ~OverlayGuiDrawer();
    OverlayGuiDrawer(const OverlayGuiDrawer&) = delete;
    OverlayGuiDrawer& operator=(const OverlayGuiDrawer&) = delete;
    virtual void onOverlayGui() = 0;
};

class OverlayGui {
  public:
    // Places at a rectangle. True when a tap went down and came up inside it this frame.
    static bool button(Rect rect, std::string_view label);
    static void label(Rect rect, std::string_view text);
    // A filled rectangle, under what is placed after it.
    static void box(Rect rect, Color color);

    // Areas stack what is placed in them top to bottom, one row each, across their width.
    static void beginArea(Rect area);
    static void endArea();
    static bool button(std::string_view label);
    static void label(std::string_view text);
    // Takes the next row of the current area whole, for placing several things side by side in it.
    static Rect nextRow();

    // A vertical list in the current area (or the whole screen) that a drag scrolls; `position` is
    // kept by the caller between frames and comes back moved.
    static Vector2 beginScrollView(Vector2 position);
    static void endScrollView();

    // The colour of the texts placed from now on (white at the start of each frame).
    static void setContentColor(Color color);

    // Screen pixels of a row, and of a text.
    static constexpr float kRowHeight = 48;
    static constexpr float kFontSize = 22;
    static constexpr int kMinFontSize = 12;  // a text too wide for its rectangle shrinks to this at most

    // The texts placed this frame, labels and buttons alike, each with the part of its rectangle that
    // shows (screen pixels from the top left; nothing shows of one scrolled out of its view).
    struct PlacedText {
        std::string text;
        Rect shows;
        bool button = false;
    };
    static std::vector<PlacedText> placedTexts();

    // Engine-internal: runs every drawer for this frame, and draws what they placed.
    static void runFrame();
    static void draw(QuadBatch& batch);
};

}  // namespace Braxo
