/*
 * Builds the driver tests' scene inside a booted game and runs scripts against it. driveFixture
 * parses a script and hands the driver an onBoot hook; the hook calls buildFixture, which places
 * the camera, pad, goal, bell and canvas. From then on the pad and the bell react to input in
 * their per-frame updates and write what happened into the one record behind driveRecord(), which
 * the tests read once the run returns. Neither a boot nor a run clears that record, so results add
 * up until a test resets it. Object names and parents matter, since scripts address them by path,
 * such as /Canvas/Go.
 */
#include "drive_fixture.h"

#include "engine/base/log.h"
#include "engine/device/prefs.h"
#include "engine/device/settings.h"
#include "engine/device/system.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Braxo::Testing {
namespace {

// In screen pixels, as the press is compared after projection: 40 pixels are 20 world units at
// this camera's scale.
constexpr float kPadRadius = 40;

// Rounds instead of truncating, so a projected 911.9999 still reads as 912 and matches the
// whole-pixel points the tests expect.
std::string pointText(Vector2 p, uint64_t frame) {
    return std::to_string(static_cast<int>(std::lround(p.x))) + "," +
           std::to_string(static_cast<int>(std::lround(p.y))) + "@" + std::to_string(frame);
}

// A press decides whether the pad owns the touch, and the held and released branches act only if
// it does. The three are exclusive within a frame, so the frames of the press and of the lift add
// nothing to the move count: a press at frame 3 and a lift at frame 14 leave ten moves, frames 4
// to 13.
class TouchPad final : public Component {
    BRAXO_OBJECT(TouchPad, Component)
  public:
    static void describe(Type<TouchPad>&) {}

    void onUpdate() override {
        auto camera = Camera::main();
        Vector3 mine = camera->worldToScreenPoint(transform().position());
        uint64_t frame = gameTime().frameCount();
        Vector2 at;
        if (Input::pointerPressed(&at)) {
            // Assigned on every press, hit or miss, so a press elsewhere also ends a hold that
            // never saw its release.
            m_Held = Vector2::distance(at, {mine.x, mine.y}) < kPadRadius;
            if (m_Held) driveRecord().events.push_back("down " + pointText(at, frame));
        } else if (m_Held && Input::pointerHeld(&at)) {
            // The pad's own depth from the camera goes back in as z, so the point lands on the
            // pad's plane.
            Vector3 world = camera->screenToWorldPoint({at.x, at.y, mine.z});
            transform().setPosition({world.x, world.y, 0});
            ++driveRecord().moves;
        } else if (m_Held && Input::pointerReleased(&at)) {
            m_Held = false;
            driveRecord().events.push_back("up " + pointText(at, frame));
            // Relies on "Touched" being the pad's first child, which buildFixture creates. The
            // lift doesn't move the pad; it stays where the last held frame put it.
            transform().child(0).gameObject().setActive(true);
        }
    }

  private:
    bool m_Held = false;
};

// Keys ring the bell: Enter logs an error, Tab asks a question in the native alert, Home shows an
// alert whose title is a text key, Delete shows a caption that is a text key, End sends a request and
// notes when it ends.
class Bell final : public Component {
    BRAXO_OBJECT(Bell, Component)
  public:
    static void describe(Type<Bell>&) {}

    // Borrowed, not owned. buildFixture sets this and the caption right after adding the
    // component, before a frame can update it.
    App::GameApp* game = nullptr;
    Ref<GameObject> caption;

    void onUpdate() override {
        if (Input::keyDown(Key::Enter)) logError("the bell rang out of turn");
        if (Input::keyDown(Key::Tab))
            game->alerts().show({"Sign-in failed", "Try again?", {"Retry", "Quit"}},
                                [](int button) { driveRecord().answers.push_back(button); });
        if (Input::keyDown(Key::Home)) game->alerts().show({"Error_Title", "Error_Text", {"OK"}}, {});
        if (Input::keyDown(Key::Delete)) caption->setActive(true);
        if (Input::keyDown(Key::End))
            m_Transfer = game->http().send(HttpRequest::get(driveRecord().requestUrl));
        // A negative time means "not ended yet", so only the first update that finds the transfer
        // done is noted. To time another request, the record must be set back to -1 first.
        if (m_Transfer && m_Transfer->done() && driveRecord().transferDoneAt < 0)
            driveRecord().transferDoneAt = gameTime().time();
    }

  private:
    std::shared_ptr<HttpTransfer> m_Transfer;
};

Ref<GameObject> placed(std::string name, Vector2 at) {
    auto object = GameObject::create(std::move(name));
    object->transform().setPosition({at.x, at.y, 0});
    return object;
}

RectTransform& uiRect(std::string name, Transform& parent, Vector2 at, Vector2 size) {
    auto rect = GameObject::create(std::move(name), &parent)->addComponent<RectTransform>();
    rect->setAnchoredPosition(at);
    rect->setSizeDelta(size);
    return *rect;
}

// A canvas with a button labelled "Go now" (in rich text), a notice that does not fit its box, texts
// that are not drawn, and a caption kept hidden.
Ref<GameObject> buildUi() {
    auto root = GameObject::create("Canvas");
    root->addComponent<Canvas>();
    root->addComponent<CanvasScaler>();
    GameObject::create("EventSystem")->addComponent<EventSystem>();

    RectTransform& go = uiRect("Go", root->transform(), kButtonCanvas, {200, 80});
    go.gameObject().addComponent<Picture>();
    go.gameObject().addComponent<Button>()->onClick().addListener([] { ++driveRecord().clicks; });
    // Zero size with anchors on opposite corners stretches the label over the whole button, so its
    // text box is the button's 200 x 80.
    RectTransform& label = uiRect("Label", go.transform(), {}, {});
    label.setAnchorMin({0, 0});
    label.setAnchorMax({1, 1});
    auto goText = label.gameObject().addComponent<Text>();
    goText->setText("Go <b>now</b>");
    goText->setAlignment(TextAnchor::MiddleCenter);

    // A notice written into too small a box: it loses its second line.
    RectTransform& notice = uiRect("Notice", root->transform(), {0, 150}, {300, 30});
    notice.gameObject().addComponent<Text>()->setText("First line\nSecond line");

    // What a player cannot see: texts under a canvas group at alpha 0, outside the mask of their
    // list and off the screen, and a pane of clear glass.
    RectTransform& faded = uiRect("Faded", root->transform(), {0, -100}, {300, 40});
    faded.gameObject().addComponent<CanvasGroup>()->setAlpha(0);
    uiRect("Hidden", faded.transform(), {}, {300, 40})
        .gameObject()
        .addComponent<Text>()
        ->setText("Under a faded group");
    RectTransform& list = uiRect("List", root->transform(), {0, -200}, {300, 40});
    list.gameObject().addComponent<Mask>();
    // The mask reaches 20 units above the list's centre, while this row spans 40 to 80, wholly
    // outside it.
    uiRect("Row", list.transform(), {0, 60}, {300, 40})
        .gameObject()
        .addComponent<Text>()
        ->setText("Outside the mask");
    // Its left edge is at 700 - 150 = 550 units from the centre, past the 288 that half a
    // 576-pixel screen shows.
    uiRect("Away", root->transform(), {700, 0}, {300, 40})
        .gameObject()
        .addComponent<Text>()
        ->setText("Off the screen");
    uiRect("Glass", root->transform(), {0, -300}, {300, 40})
        .gameObject()
        .addComponent<Picture>()
        ->setColor(Color{1, 1, 1, 0});

    // A level written onto the rim of its plate; an icon with its caption under it and its count
    // on it, both clear of its rim.
    RectTransform& plate = uiRect("Plate", root->transform(), {0, 420}, {200, 50});
    plate.gameObject().addComponent<Picture>();
    // Spans -98 to -38 in a plate whose left edge is at -100, so left-aligned text starts 2 units
    // from the rim: inside its own box, yet crowding the plate. Centring it would undo the case
    // the rim test needs.
    auto level = uiRect("Lv", plate.transform(), {-68, 0}, {60, 30}).gameObject().addComponent<Text>();
    level->setText("Lv 12");
    level->setAlignment(TextAnchor::MiddleLeft);
    // A column whose backdrop is a picture beside its texts, not above them; its caption hugs the
    // backdrop's left edge.
    RectTransform& column = uiRect("Column", root->transform(), {-200, 340}, {120, 60});
    uiRect("Back", column.transform(), {}, {120, 60}).gameObject().addComponent<Picture>();
    // The same 2-unit gap as on the plate: the box starts at -58 and the backdrop at -60. Here the
    // backdrop is a sibling, so a check of parents alone would miss it.
    auto who = uiRect("Who", column.transform(), {-28, 0}, {60, 30}).gameObject().addComponent<Text>();
    who->setText("Who");
    who->setAlignment(TextAnchor::MiddleLeft);
    RectTransform& shelf = uiRect("Shelf", root->transform(), {0, 230}, {300, 100});
    shelf.gameObject().addComponent<Picture>();
    RectTransform& icon = uiRect("Icon", shelf.transform(), {-100, 10}, {70, 70});
    icon.gameObject().addComponent<Picture>();
    // Its top edge, -45 + 10 = -35, meets the icon's bottom edge without overlapping it.
    auto under = uiRect("Under", icon.transform(), {0, -45}, {70, 20}).gameObject().addComponent<Text>();
    under->setText("Sword");
    under->setAlignment(TextAnchor::MiddleCenter);
    auto count = uiRect("Count", icon.transform(), {0, 0}, {40, 20}).gameObject().addComponent<Text>();
    count->setText("x3");
    count->setAlignment(TextAnchor::MiddleCenter);

    RectTransform& caption = uiRect("Caption", root->transform(), {0, 300}, {400, 60});
    caption.gameObject().addComponent<Text>()->setText("Menu_Title");
    // Hidden from the start, because a text key on view fails a run; the bell's Delete key brings
    // it up.
    caption.gameObject().setActive(false);
    return Ref<GameObject>(&caption.gameObject());
}

}  // namespace

// Outlives each game, so counts carry across restarts: the boot counts of a run that restarts
// twice on one save read 0, 1, 2.
DriveRecord& driveRecord() {
    static DriveRecord record;
    return record;
}

void buildFixture(App::GameApp& game) {
    auto& record = driveRecord();
    int boots = game.prefs().getInt("boots");
    record.boots.push_back(boots);
    game.prefs().setInt("boots", boots + 1);
    record.settingSeen = game.settings().text("server_url");

    auto eye = placed("Eye", {0, 0});
    // Moved back from the z = 0 plane where the pad and goal lie, so that they are in front of the
    // camera.
    eye->transform().setPosition({0, 0, -10});
    eye->setTag("MainCamera");
    auto camera = eye->addComponent<Camera>();
    camera->setOrthographic(true);
    // The size is half the view's height: 512 / 2 = 256 world units for 512 pixels, which gives
    // the two pixels per unit that screenOf assumes. The pad at (-100, 200) thus appears at (88,
    // 912).
    camera->setOrthographicSize(512 / kPixelsPerWorldUnit);

    auto pad = placed("Pad", kPadWorld);
    pad->addComponent<TouchPad>();
    GameObject::create("Touched", &pad->transform())->setActive(false);
    placed("Goal", kGoalWorld);
    auto bell = placed("Bell", {0, 0})->addComponent<Bell>();
    bell->game = &game;
    bell->caption = buildUi();
}

// A script that doesn't parse returns its error before any game boots. The name "fixture" prefixes
// messages, as in "fixture:2: ...", and the tests compare them word for word.
Drive::Result driveFixture(const std::string& script, std::ostringstream& report,
                           const std::filesystem::path& out, Drive::LocalServerFactory server,
                           std::function<void(App::GameApp&)> alsoOnBoot) {
    std::string error;
    auto parsed = Drive::parseScript(script, "fixture", error);
    if (!parsed) return {false, error};
    Drive::Options options;
    options.out = out.empty() ? std::filesystem::temp_directory_path() : out;
    // Runs again after every restart, so the extra hook is kept in the closure and called, not
    // consumed. It comes after buildFixture and can therefore find the scene's objects; an empty
    // one is skipped, since calling it would throw.
    options.onBoot = [alsoOnBoot = std::move(alsoOnBoot)](App::GameApp& game) {
        buildFixture(game);
        if (alsoOnBoot) alsoOnBoot(game);
    };
    options.report = &report;
    options.server = std::move(server);
    return Drive::runScript(*parsed, options);
}

}  // namespace Braxo::Testing
