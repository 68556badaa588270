// The driver's pictures: PNGs of the screen, `expect seen` (a target drawn where a player can see
// it) and the dump of the object tree.
#include "driver_run.h"

namespace Braxo::Drive::Running {

// The frame is drawn but not presented until the file is written, so the screenshot reads what was
// just drawn. A failed save throws and ends the run.
void Run::picture(const std::string& name) {
    // Frames that draw are left out of the leak check; the game's logic runs under it in every
    // other frame.
    UntrackedAllocations driver;
    frame({}, true);
    auto file = m_Out / (name + ".png");
    std::string error;
    if (!m_Game->graphics().saveScreenshot(file.string(), error))
        throw Failure{"cannot write " + file.string() + ": " + error};
    m_Game->present();
    m_Report << "  wrote " << file.string() << "\n";
}

void Run::expectSeen(const Target& target, bool hidden) {
    UntrackedAllocations driver;
    frame({}, true);
    auto object = findObject(target, game().alerts()).lock();
    if (!object) {
        if (hidden) return;
        throw Failure{"there is no " + target.describe()};
    }
    Window& window = game().window();
    Vector2 screen{static_cast<float>(window.screenWidth()), static_cast<float>(window.screenHeight())};
    std::string why;
    // The rectangle is only the part left after masks and screen edges, in pixels from the lower
    // left, so a half-clipped target is judged on what remains of it.
    auto rect = seenRect(*object, screen, why);
    if (!rect) {
        if (hidden) return;
        throw Failure{target.describe() + " cannot be seen: " + why};
    }
    Graphics& graphics = m_Game->graphics();
    Image with = graphics.capture();
    if (with.empty()) throw Failure{"nothing is drawn: no OpenGL ES context"};
    // The picture again without the target: a group of its own at alpha 0 leaves it out.
    Ref<CanvasGroup> group = object->getComponent<CanvasGroup>();
    // An existing group is reused and its alpha put back; an added one is destroyed at once, so
    // later commands find the object as it was.
    const bool added = !group;
    if (added) group = object->addComponent<CanvasGroup>();
    const float alpha = group->alpha();
    group->setAlpha(0);
    // A bare draw, not frame(): the driver steps nothing between the two captures, so motion in
    // the game does not count as a difference.
    graphics.draw();
    Image without = graphics.capture();
    group->setAlpha(alpha);
    if (added) destroyImmediate(Ref<Object>(group));
    m_Game->present();
    const int x0 = std::clamp(static_cast<int>(rect->xMin()), 0, with.width);
    const int x1 = std::clamp(static_cast<int>(std::ceil(rect->xMax())), 0, with.width);
    // The rectangle counts y upward and image rows count downward. In an image 1000 high, yMax
    // 300.4 gives top row 699 and yMin 100.7 gives bottom row 900. Rounding outward takes in
    // partly covered pixels, and the clamps keep at() inside the image.
    const int top = std::clamp(with.height - static_cast<int>(std::ceil(rect->yMax())), 0, with.height);
    const int bottom = std::clamp(with.height - static_cast<int>(rect->yMin()), 0, with.height);
    int changed = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* a = with.at(x, y);
            const uint8_t* b = without.at(x, y);
            int most = 0;
            // The largest step of the three colour channels counts: from (100,100,100) to
            // (116,100,90) is 16, which is not above the limit.
            for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(int(a[k]) - int(b[k])));
            if (most > kSeenChannelStep) ++changed;
        }
    const int area = std::max(0, x1 - x0) * std::max(0, bottom - top);
    m_Report << "  " << target.describe() << ": " << changed << " of " << area << " pixels its own\n";
    // Multiplying avoids dividing by an empty area. An area of 2000 needs 40 changed pixels; one
    // of 400 would need 8 by share, so the floor of 16 decides.
    const bool seen = changed >= kSeenPixels && changed * kSeenShare >= area;
    if (hidden) {
        if (seen)
            throw Failure{target.describe() + " is seen: " + std::to_string(changed) + " of the " +
                          std::to_string(area) + " pixels where it lies change without it"};
        return;
    }
    if (!seen)
        throw Failure{target.describe() + " is not seen: only " + std::to_string(changed) + " of the " +
                      std::to_string(area) + " pixels where it lies change without it"};
}

void Run::tree(const Command& c) {
    game();
    // An empty name is how a command without a target arrives, and it prints every live scene.
    if (c.target.value.empty() && c.target.kind == Target::Kind::Name) {
        printTree(m_Report, nullptr);
        return;
    }
    auto object = findObject(c.target, m_Game->alerts()).lock();
    if (!object) throw Failure{"there is no " + c.target.describe()};
    printTree(m_Report, object.get());
}

}  // namespace Braxo::Drive::Running
