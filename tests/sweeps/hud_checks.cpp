// The HUD's tutorial mascot in the live battle, as the stage script's tutorial steps use it: the
// battle held by a tutorial pause, `check mascot-on` brings the mascot in with its first line and
// then replaces the line; `check mascot-off` sends it away again, leaving nothing behind. And the
// clock of a time-limit stage: it shows from the start of play, and the stage is won by what the
// party outlasted and beat before it ran out.
#include "battle/hud/ui_man.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/test_main.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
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

// The shown object of that name under the HUD, if any.
Ref<GameObject> hudObject(std::string_view name) {
    for (auto& rect : hud().object()->getComponentsInChildren<RectTransform>())
        if (rect->gameObject().name() == name) return Ref<GameObject>(&rect->gameObject());
    return {};
}

// `check stage-clock`: in a time-limit stage the HUD shows the stage's countdown from the start of
// play, and it counts down.
void stageClockCheck(const Drive::BattleHost& host, const Words&) {
    Field field(host);
    field.waitForPlay();
    auto* main = Play::mbTestMain::Instance();
    expect(main && main->m_StageType == GM::eStageType::TimeLimit, "the stage has no time limit");
    auto shown = [] {
        auto clock = hudObject("BossTime");
        auto text = clock ? clock->getComponentInChildren<Text>() : Ref<Text>();
        return text ? std::stof(text->text().substr(0, text->text().find('.'))) : -1.0f;
    };
    const float first = shown();
    expect(first >= 0, "the HUD shows no countdown");
    expect(first <= main->m_LimitTime && first > main->m_LimitTime - 3,
           format("the countdown shows {0} s at the start of a {1} s limit", first, main->m_LimitTime));
    field.seconds(3);
    expect(shown() < first, format("the countdown stood at {0} s", first));
}

// `check time-limit-won SECONDS`: the time-limit stage was won, with at least that much of its clock
// gone (the party outlasted its waves rather than winning at once) and a score from what it beat.
void timeLimitWonCheck(const Drive::BattleHost&, const Words& words) {
    if (words.empty()) fail("check time-limit-won SECONDS");
    auto* main = Play::mbTestMain::Instance();
    expect(main && main->m_status >= Play::mbTestMain::eStatus::Win &&
               main->m_status != Play::mbTestMain::eStatus::Lose,
           "the stage was not won");
    const float gone = main->m_LimitTime - main->leftTime;
    expect(gone >= std::stof(words[0]),
           format("the stage was won {0} s into its {1} s clock", gone, main->m_LimitTime));
    expect(Play::mbUIMan::m_ScoreNum > 0, "the stage was won with a score of 0");
}

void addHudChecks(Checks& checks) {
    checks["stage-clock"] = stageClockCheck;
    checks["time-limit-won"] = timeLimitWonCheck;
    checks["mascot-on"] = mascotOnCheck;
    checks["mascot-off"] = mascotOffCheck;
}

}  // namespace Braxo::Sweep
