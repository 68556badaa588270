// The HUD's tutorial mascot in the live battle, as the stage script's tutorial steps use it: the
// battle held by a tutorial pause, `check mascot-on` brings the mascot in with its first line and
// then replaces the line; `check mascot-off` sends it away again, leaving nothing behind.
#include "battle/hud/ui_man.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/tuning_tables.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "story/zuze_controller.h"
#include "sweep_battle.h"

namespace Braxo::Sweep {

namespace {

constexpr std::string_view FIRST_LINE = "Hold and drag anywhere to move.";
constexpr std::string_view NEXT_LINE = "Your unit shoots by itself.";

Play::mbUIMan& hud() {
    auto* ui = Play::mbUIMan::Instance();
    expect(ui != nullptr, "no HUD");
    return *ui;
}

Ref<GameObject> talkText() {
    for (auto& text : hud().m_ZuZeObj->getComponentsInChildren<Text>(true))
        if (text->gameObject().name() == "Text-TalkText") return Ref<GameObject>(&text->gameObject());
    return {};
}

void showMascot(int emotion, std::string_view line) {
    const Play::cEtcEigenvalue& etc = Play::EtcTable();
    hud().SetZuZe(static_cast<int>(etc.ZUZE_POS.x), static_cast<int>(etc.ZUZE_POS.y),
                  static_cast<int>(etc.ZUZE_TALK_OFS.x), static_cast<int>(etc.ZUZE_TALK_OFS.y), emotion,
                  std::string(line), etc.ZUZE_BODY_WAIT);
}

void mascotOnCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    field.waitForPlay();
    expect(static_cast<bool>(hud().m_ZuZeObj), "the HUD has no mascot holder");
    hud().TutorialPause();
    showMascot(4, FIRST_LINE);
    // The window opens in real time, the battle standing still, and then shows the line.
    field.until(
        [] {
            auto text = talkText();
            return text && text->activeInHierarchy();
        },
        3, "the mascot's first line");
    auto figure = hud().m_ZuZeObj->getComponentInChildren<Story::mbZuzeController>(true);
    expect(static_cast<bool>(figure), "the mascot figure is not there");
    expect(figure->gameObject().activeInHierarchy(), "the mascot figure is hidden");
    // The figure wears the mascot's pictures, not blank boards.
    int faces = 0;
    for (auto& picture : figure->gameObject().getComponentsInChildren<Picture>())
        if (picture->gameObject().name().starts_with("ZuZeBody")) {
            expect(static_cast<bool>(picture->sprite()),
                   format("the mascot's {0} has no picture (atlas {1})", picture->gameObject().name(),
                          Story::cZuzeAtlas::IsDownloaded() ? "in" : "not in"));
            ++faces;
        }
    expect(faces == 1, format("the mascot shows {0} faces at once", faces));
    auto line = talkText()->getComponent<Text>();
    expect(line && line->text() == FIRST_LINE, "the talk window does not show the first line");
    bool resting = false;
    for (auto& anim : hud().m_ZuZeObj->getComponentsInChildren<Animator>(true))
        if (anim->gameObject().name() == "Anim") resting = anim->isInState("TalkWindow_Loop");
    expect(resting, "the talk window is not open");
    // A later line replaces the first in the same window.
    showMascot(7, NEXT_LINE);
    field.until([] { return talkText() && talkText()->getComponent<Text>()->text() == NEXT_LINE; }, 2,
                "the mascot's second line");
    expect(hud().isTutorialPaused(), "the tutorial pause let go");
}

void mascotOffCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    // As the tutorial steps do: the mascot is sent away and the battle let go at once.
    hud().SetZuZe(0, 0, 0, 0, 0, "", 0);
    hud().TutorialPause();
    expect(!hud().isTutorialPaused(), "the tutorial pause stayed on");
    field.until(
        [] { return !hud().m_ZuZeObj->activeSelf() && hud().m_ZuZeObj->transform().childCount() == 0; }, 3,
        "the mascot to leave");
}

}  // namespace

void addHudChecks(Checks& checks) {
    checks["mascot-on"] = mascotOnCheck;
    checks["mascot-off"] = mascotOffCheck;
}

}  // namespace Braxo::Sweep
