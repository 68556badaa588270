// The tutorial mascot with its talk window, the full-screen tutorial picture, and the voice-line and
// emotion balloons over the unit icons. The mascot's and the picture's waits run in real time, so
// they work while a tutorial pause holds the battle.
#include "battle/hud/hud_util.h"
#include "battle/hud/text_animator.h"
#include "battle/hud/ui_man.h"
#include "battle/party/calc.h"
#include "battle/party/etc_eigenvalue.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/party/tuning_tables.h"
#include "battle/runtime/entry_man.h"
#include "content/asset_holders.h"
#include "content/icon_classes.h"
#include "engine/base/format.h"
#include "engine/ui/picture.h"
#include "server/records/stage_play_records.h"
#include "story/story_atlases.h"
#include "story/ui_tutorial.h"

namespace Braxo::Play {

namespace {

constexpr int kEmotionIds[] = {1, 4, 7, 8};
constexpr float kEmotionDelay = 0.02f;
// Real seconds left for the closing animations before the mascot's objects are destroyed.
constexpr float kTalkOffWait = 0.5f;
constexpr float kTalkClearDelay = 0.033f;
constexpr float kOverlayOffWait = 1;
constexpr float kLinesCloseWait = 0.3f;
constexpr float kLinesOpenTime = 4;
constexpr float kDeadLinesDelay = 0.5f;
// Positions in a unit's list of lines; the list may be shorter, so each use checks its size first.
constexpr size_t kAdvantageLine = 0, kFallLine = 5;
constexpr std::string_view kIconPrefix = "icon";

// Maps unknown ids to 1, so the trigger built from the result is one of Emotion01, 04, 07 or 08.
// For example, 7 stays 7 and 5 becomes 1.
int normalisedEmotion(int id) {
    for (int known : kEmotionIds)
        if (known == id) return id;
    return 1;
}

// Searches the whole tree under root and returns the first animator whose object has exactly this
// name, or nothing.
Ref<Animator> namedAnimator(const Ref<GameObject>& root, std::string_view name) {
    if (!root) return {};
    for (auto& anim : root->getComponentsInChildren<Animator>(true))
        if (anim->gameObject().name() == name) return anim;
    return {};
}

}  // namespace

// The emotion icon id that a line names ("icon" and digits), or nothing for a plain line.
std::optional<int> hud::emotionOfLine(std::string_view text) {
    // At least three digits are needed: "icon012" names icon 12, while "icon12" has only six
    // characters and is shown as text.
    if (text.size() <= 6 || !text.starts_with(kIconPrefix)) return std::nullopt;
    std::string_view digits = text.substr(kIconPrefix.size());
    int value = 0;
    for (char c : digits) {
        // One character that is not a digit turns the whole line back into plain text.
        if (c < '0' || c > '9') return std::nullopt;
        // Checked before the multiplication: the largest value let through, 100,000,000, becomes
        // at most 1,000,000,009, which still fits an int.
        if (value > 100000000) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Looks only at direct children of the talk window and returns the last match. The result is empty
// while no window exists, so routines can call it at any stage.
Ref<GameObject> mbUIMan::GetTalText() const {
    if (!m_ZuZeTalk) return {};
    Ref<GameObject> last;
    Transform& t = m_ZuZeTalk->transform();
    for (size_t i = 0; i < t.childCount(); ++i)
        if (t.child(i).gameObject().name() == "Text-TalkText")
            last = Ref<GameObject>(&t.child(i).gameObject());
    return last;
}

// Shows, moves or dismisses the mascot. An id below 1 sends it away; the first call builds body
// and window, and later calls reuse them and change position, emotion and text.
void mbUIMan::SetZuZe(int x, int z, int textX, int textZ, int id, std::string text, float textWait) {
    if (!m_ZuZeObj) return;
    if (id < 1) {
        startRoutine(TalkOffAction());
        return;
    }
    if (!m_OverlayObj || !m_OverlayObj->getComponent<Picture>()) return;
    id = normalisedEmotion(id);
    bool isNew = false;
    // The body reference tells whether the mascot is on screen. TalkOffAction clears it, so the
    // next call builds everything again.
    if (!m_ZuZeBodyObj) {
        Ref<GameObject> body = Sys::cPlayAsset::Load<GameObject>("Play/Scene/UI/Tutorial/ZuZeBody01");
        if (!body) return;
        m_ZuZeBodyObj = instantiate(*body, &m_ZuZeObj->transform(), false);
        if (!m_ZuZeBodyObj) return;
        const float scale = EtcTable().ZUZE_SCALE;
        m_ZuZeBodyObj->transform().setLocalScale({scale, scale, 1});
        m_ZuZeBodyObj->transform().setLocalRotation(Quaternion::identity());
        Story::mbUI_Tutorial::ModifyZuzeBody01(m_ZuZeBodyObj);
        isNew = true;
    }
    // Only the body moves on later calls; the window keeps the place it got when it was created.
    m_ZuZeBodyObj->transform().setLocalPosition({static_cast<float>(x), static_cast<float>(z), 0});
    startRoutine(EmotionAction(id, kEmotionDelay));
    if (isNew) {
        if (Ref<GameObject> window =
                Sys::cPlayAsset::Load<GameObject>("Play/Scene/UI/Tutorial/TalkWindowModelBattle")) {
            // The text offsets count from the mascot's position: x 100 with textX 40 puts the
            // window at 140.
            m_ZuZeTalk = instantiate(*window, &m_ZuZeObj->transform(), false);
            if (m_ZuZeTalk)
                hud::placeLocal(*m_ZuZeTalk,
                                {static_cast<float>(x + textX), static_cast<float>(z + textZ), 0});
        }
        // A new window must play its opening before the text shows, so it goes through TalkAction.
        // A window already open takes the shorter way through SetZuZeText.
        startRoutine(TalkAction(textWait, text));
        m_ZuZeObj->setActive(true);
        return;
    }
    SetZuZeText(std::move(text), textWait);
}

// The body is checked again after the wait, since the mascot may have been dismissed meanwhile. Id
// 4 gives the trigger "Emotion04".
Routine mbUIMan::EmotionAction(int id, float wait) {
    co_await realSeconds(wait);
    if (!m_ZuZeBodyObj) co_return;
    hud::trigger(namedAnimator(m_ZuZeBodyObj, "ZuZeBodyEmotion"), format("Emotion{0:D2}", id));
}

// Opens the window and keeps its text hidden until the opening has played. The text is taken by
// value, because it must outlive the caller across the waits.
Routine mbUIMan::TalkAction(float wait, std::string text) {
    hud::show(GetTalText(), false);
    co_await realSeconds(wait);
    Ref<Animator> main;
    if (m_ZuZeTalk) {
        for (auto& anim : m_ZuZeTalk->getComponentsInChildren<Animator>(true)) {
            const std::string& name = anim->gameObject().name();
            if (name == "Anim") {
                anim->setTrigger("Start");
                // Kept so that the end of this routine can follow the opening animation's state.
                main = anim;
            } else if (name == "ZuzeTextWindow") {
                anim->setFloat("UD", EtcTable().ZUZE_TALK_UDLR.x);
                if (Ref<GameObject> talk = GetTalText()) {
                    if (auto label = hud::first<Text>(talk)) {
                        // The text is set before GetParam is read, so that the window's "LR" value
                        // is taken with the new line in place.
                        label->setText(text);
                        if (auto sizer = label->getComponent<mbTextAnimator>())
                            anim->setFloat("LR", sizer->GetParam());
                    }
                }
            }
        }
    }
    while (main && !main->isInState("TalkWindow_Loop")) co_await nextFrame();
    // Reached once the opening has arrived at its loop state. If no "Anim" animator was found, the
    // text appears without that wait.
    hud::show(GetTalText(), true);
}

void mbUIMan::SetZuZeText(std::string text, float wait) {
    if (!m_ZuZeObj) return;
    startRoutine(TalkAction2(std::move(text), wait));
}

// Swaps the text of an open window. It stays hidden for at least a frame, even when wait is 0 or
// negative.
Routine mbUIMan::TalkAction2(std::string text, float wait) {
    hud::show(GetTalText(), false);
    if (wait > 0)
        co_await realSeconds(wait);
    else
        co_await nextFrame();
    // Looked up again because the window can be removed during the wait; the routine then ends
    // quietly.
    Ref<GameObject> talk = GetTalText();
    if (!talk) co_return;
    talk->setActive(true);
    if (auto label = m_ZuZeTalk ? hud::first<Text>(m_ZuZeTalk) : Ref<Text>()) {
        label->setText(text);
        if (auto sizer = label->getComponent<mbTextAnimator>()) sizer->ForceUpdate();
    }
}

// Plays the closing animations, waits for them in real time, then removes the mascot and its
// window.
Routine mbUIMan::TalkOffAction() {
    hud::show(GetTalText(), false);
    if (m_ZuZeTalk)
        for (auto& anim : m_ZuZeTalk->getComponentsInChildren<Animator>(true))
            if (anim->gameObject().name() == "Anim") anim->setTrigger("End");
    hud::trigger(hud::animatorOf(m_ZuZeObj), "Out");
    co_await realSeconds(kTalkOffWait);
    if (!m_ZuZeObj) co_return;
    // Everything under the mascot's root goes, not just the body and the window, after a further
    // short delay.
    for (Transform* c : m_ZuZeObj->transform().children())
        destroy(Ref<GameObject>(&c->gameObject()), kTalkClearDelay);
    // Dropped at once although the objects live a moment longer, so a new SetZuZe builds fresh
    // ones instead of using those about to vanish.
    m_ZuZeBodyObj = {};
    m_ZuZeTalk = {};
    m_ZuZeObj->setActive(false);
}

// An id below 1 fades the picture out. Otherwise the id is padded to two digits, so 3 loads
// "Tutorial_Play03".
void mbUIMan::SetOverlayPicture(int id) {
    if (!m_OverlayObj) return;
    if (id < 1) {
        startRoutine(OverlayPictureOff());
        return;
    }
    if (auto image = m_OverlayObj->getComponent<Picture>()) {
        const std::string name = format("Tutorial_Play{0:D2}", id);
        image->setSprite(Story::cTutorialAtlas::GetSprite(name));
        image->setMaterial(Story::cTutorialAtlas::GetMaterial(name));
    }
    startRoutine(OverlayPictureOn());
}

Routine mbUIMan::OverlayPictureOn() {
    m_OverlayObj->setActive(true);
    // The trigger is sent one frame after the object is switched on, so the animator is already
    // active when it arrives.
    co_await nextFrame();
    hud::trigger(hud::animatorOf(m_OverlayObj), "Start");
}

Routine mbUIMan::OverlayPictureOff() {
    hud::trigger(hud::animatorOf(m_OverlayObj), "End");
    co_await realSeconds(kOverlayOffWait);
    // The object is hidden only after the "End" animation has had its second, and may have gone by
    // then.
    if (m_OverlayObj) m_OverlayObj->setActive(false);
}

// Opens a balloon over one icon, with either an emotion picture or text, and marks the slot as
// speaking. Without a "Voice" child that has an animator, it returns before anything is marked.
void mbUIMan::Lines(int idx, std::string text, float openTime) {
    if (idx < 0 || idx >= static_cast<int>(m_PlayerObjs.size())) return;
    Ref<GameObject> voice = hud::child(m_PlayerObjs[static_cast<size_t>(idx)], "Voice");
    Ref<Animator> anim = voice ? voice->getComponent<Animator>() : Ref<Animator>();
    if (!anim) return;
    if (auto emotion = hud::emotionOfLine(text)) {
        for (auto& image : voice->getComponentsInChildren<Picture>(true))
            if (image->gameObject().name() == "Image-Emotion") {
                image->setSprite(Common::cEmotionIcon::GetSprite(*emotion));
                image->setMaterial(Common::cEmotionIcon::GetMaterial(*emotion));
            }
        // Clears the words of an earlier line, which would otherwise stay in the balloon beside
        // the emotion.
        for (auto& label : voice->getComponentsInChildren<Text>(true))
            if (label->gameObject().name() == "Text-Voice") label->setText("");
        anim->setTrigger("Emotion");
    } else {
        for (auto& label : voice->getComponentsInChildren<Text>(true))
            if (label->gameObject().name() == "Text-Voice") label->setText(text);
        anim->setTrigger("Voice");
    }
    if (static_cast<size_t>(idx) < linesStat.size()) linesStat[static_cast<size_t>(idx)] = 1;
    startRoutine(LinesOffAction(idx, openTime));
}

bool mbUIMan::IsLinesActive(int idx) const {
    return idx >= 0 && static_cast<size_t>(idx) < linesStat.size() &&
           linesStat[static_cast<size_t>(idx)] == 1;
}

// Closes the balloon after openTime but keeps the slot marked until the closing is over. With an
// openTime of 4, IsLinesActive stays true for about 4.3 seconds.
Routine mbUIMan::LinesOffAction(int idx, float openTime) {
    co_await seconds(openTime);
    if (static_cast<size_t>(idx) < m_PlayerObjs.size())
        if (Ref<GameObject> voice = hud::child(m_PlayerObjs[static_cast<size_t>(idx)], "Voice"))
            if (auto anim = voice->getComponent<Animator>()) anim->setTrigger("Off");
    co_await seconds(kLinesCloseWait);
    if (static_cast<size_t>(idx) < linesStat.size()) linesStat[static_cast<size_t>(idx)] = 0;
}

// Lets each living unit whose element beats the boss's speak its advantage line. Nothing happens
// without an entry, boss data or a party.
Routine mbUIMan::BossWarningLinesAction() {
    co_await nextFrame();
    mbEntryMan* entry = mbEntryMan::Instance();
    auto player = mbPlayerMan::Instance();
    if (!entry || !entry->m_BossParam || !player) co_return;
    const GM::eElement boss = entry->m_BossParam->element;
    const auto& roster = player->m_PlayerInfo;
    for (size_t i = 0; i < roster.size(); ++i) {
        const auto& unit = roster[i];
        if (!unit) continue;
        // The fielded unit's life comes from the party itself, the others' from their own records.
        // Units at 0 stay silent, and so does a rate of exactly 1.
        const int64_t hp = static_cast<int>(i) == player->PlayIndex() ? player->HP() : unit->hP;
        // A unit without its advantage line has nothing to say.
        if (hp != 0 && cCalc::ElementRate(unit->element, boss, false) > 1 &&
            unit->lines.size() > kAdvantageLine)
            Lines(static_cast<int>(i), unit->lines[kAdvantageLine], kLinesOpenTime);
    }
}

Routine mbUIMan::DeadLinesAction() {
    auto player = mbPlayerMan::Instance();
    if (!player) co_return;
    // The index is taken before the wait, so the fallen unit speaks even if another takes the
    // field during that half second.
    const int idx = player->PlayIndex();
    co_await seconds(kDeadLinesDelay);
    if (!player) co_return;
    const auto& roster = player->m_PlayerInfo;
    if (idx < 0 || static_cast<size_t>(idx) >= roster.size() || !roster[static_cast<size_t>(idx)]) co_return;
    const auto& lines = roster[static_cast<size_t>(idx)]->lines;
    // The fall line is the sixth entry, so a unit with five lines or fewer says nothing.
    if (lines.size() > kFallLine) Lines(idx, lines[kFallLine], kLinesOpenTime);
}

}  // namespace Braxo::Play
