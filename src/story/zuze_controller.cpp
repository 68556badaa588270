/*
 * Drives the mascot figure, its speech balloon, the wait for a tap and the mascot's voice. Create
 * finds the controller on a figure or a copy of it, and Setup gives the bodies their atlas
 * pictures and collects the animators. Show, Hide and the balloon methods then set triggers and
 * pause for a fixed real time, with flags that make repeated calls harmless. WaitTap is static and
 * needs no figure. cZuzeVoice is a separate single object that plays one voice at a time.
 */
#include "story/zuze_controller.h"

#include "core/misc.h"
#include "core/sound/sound.h"
#include "core/sound/voice.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "framework/retry_server_access.h"
#include "story/story_atlases.h"

namespace Braxo::Story {

namespace {
// The first active descendant (or the object) of that name, active within the figure itself
// whatever holds it: a figure may be dressed before its holder shows.
GameObject* findActive(GameObject& root, std::string_view name) {
    // An inactive object closes off its whole branch, so active children below it are not found.
    if (!root.activeSelf()) return nullptr;
    if (root.name() == name) return &root;
    for (Transform* c : root.transform().children())
        if (GameObject* found = findActive(c->gameObject(), name)) return found;
    return nullptr;
}
// The same depth-first search without regard to the active state.
GameObject* findAny(GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (Transform* c : root.transform().children())
        if (GameObject* found = findAny(c->gameObject(), name)) return found;
    return nullptr;
}
// WaitTap takes its end time and its later readings from this one clock.
double realNow() {
    return Engine::current().time().realtimeSinceStartup();
}
}  // namespace

Wait mbZuzeController::realWait(float secs) {
    return realSeconds(secs);
}

// Empty when there is no source or the figure carries no controller. Without doInstantiate the
// given figure itself is dressed.
Ref<mbZuzeController> mbZuzeController::Create(const Ref<GameObject>& src, bool doInstantiate,
                                               const Ref<GameObject>& balloonInst) {
    if (!src) return {};
    Ref<GameObject> figure = doInstantiate ? instantiate(*src) : src;
    if (!figure) return {};
    auto controller = figure->getComponent<mbZuzeController>();
    if (!controller) return {};
    controller->Setup(balloonInst);
    return controller;
}

void mbZuzeController::Setup(const Ref<GameObject>& balloon) {
    GameObject& root = gameObject();
    for (int n = 1; n <= EMOTIONCOUNT; ++n) {
        // The number has two digits: 3 looks for "ZuZeBody03". Bodies that are missing or inactive
        // are skipped and keep the picture they have.
        GameObject* body = findActive(root, Braxo::format("ZuZeBody{0:D2}", n));
        if (!body) continue;
        if (auto image = body->getComponent<Picture>()) {
            image->setSprite(cZuzeAtlas::GetSprite(n));
            image->setMaterial(cZuzeAtlas::GetMaterial(n));
        }
    }
    // A part that is not found leaves its animator null, and the methods below check for that.
    if (GameObject* emo = findActive(root, ZUZEEMO)) m_ZuZeEmotion = emo->getComponent<Animator>();
    if (GameObject* dir = findActive(root, ZUZEDIR)) m_ZuZeDirection = dir->getComponent<Animator>();
    m_BalloonInstance = balloon;
    if (balloon) {
        if (GameObject* anim = findActive(*balloon, BALLOONANI))
            m_BalloonDirection = anim->getComponent<Animator>();
        if (GameObject* scale = findAny(*balloon, BALLOONSCALE))
            m_BalloonScale = scale->getComponent<Animator>();
    }
}

// From an inactive object the steps are a pause, switching on, the entrance and then the emotion.
// A figure already shown changes only its emotion.
Routine mbZuzeController::Show(int id, float wait) {
    if (!gameObject().activeSelf()) {
        // A figure that was switched off from outside counts as not shown, so its entrance plays
        // again.
        m_IsShow = false;
        co_await realWait(wait);
        gameObject().setActive(true);
    }
    if (!m_IsShow) {
        m_IsShow = true;
        co_await PlayDirection(true);
    }
    co_await startRoutine(PlayEmotion(id));
}

// The object stays active after the exit, so the next Show skips the first pause. A second Hide,
// such as the one at the end of a tutorial after "ZuzeOff", does nothing.
Routine mbZuzeController::Hide() {
    if (!m_IsShow) co_return;
    m_IsShow = false;
    co_await PlayDirection(false);
}

Routine mbZuzeController::PlayEmotion(int id) {
    m_Emotion = id;
    if (!m_ZuZeEmotion) co_return;
    // An id of 5 sets the trigger "Emotion05".
    m_ZuZeEmotion->setTrigger(Braxo::format("Emotion{0:D2}", id));
    co_await realWait(ZUZEBODYWAIT);
}

Routine mbZuzeController::WaitEmotion() {
    co_await realWait(ZUZEBODYWAIT);
}

Routine mbZuzeController::PlayDirection(bool isIn) {
    if (m_ZuZeDirection) m_ZuZeDirection->setTrigger(isIn ? "In" : "Out");
    // A fixed time rather than the animation's real end, and it passes even without an animator.
    co_await realWait(ZUZEBODYWAIT);
}

Routine mbZuzeController::ShowBalloon() {
    if (m_IsBalloon) co_return;
    // Set before the pause, so a second call during the opening does not trigger it again.
    m_IsBalloon = true;
    if (m_BalloonDirection) m_BalloonDirection->setTrigger("Start");
    co_await realWait(ZUZEBODYWAIT);
}

Routine mbZuzeController::HideBalloon() {
    if (!m_IsBalloon) co_return;
    m_IsBalloon = false;
    if (m_BalloonDirection) m_BalloonDirection->setTrigger("End");
    co_await realWait(ZUZEBODYWAIT);
}

// The two floats steer the balloon's width and height. ShowText sets them before it opens the
// balloon.
void mbZuzeController::SetBalloonScale(float x, float y) {
    if (!m_BalloonScale) return;
    m_BalloonScale->setFloat("LR", x);
    m_BalloonScale->setFloat("UD", y);
}

void mbZuzeController::SetBalloonPosition(Vector3 pos) {
    // The window is looked up on each call and moved only while it is active.
    if (!m_BalloonInstance) return;
    if (GameObject* window = findActive(*m_BalloonInstance, BALLOON_NAME))
        window->transform().setLocalPosition(pos);
}

// True means keep waiting. After the end time it takes a press and then a release: with an end at
// 10.0, a press at 10.1 sets first, holding at 10.2 goes on waiting, and letting go at 10.3 ends
// it. A finger already down at the end time counts as the press.
bool mbZuzeController::keepWaiting(cTapState& s, double now, bool held) {
    if (s_cancel) return false;
    if (now < s.endtime) return true;
    if (!s.first) {
        s.first = held;
        return true;
    }
    if (!s.second) {
        s.second = !held;
        return held;
    }
    return false;
}

Wait mbZuzeController::WaitTap(float sec) {
    // A cancel left from an earlier wait must not end this one. The flag is shared by all waits.
    s_cancel = false;
    // Shared with the predicate, which runs long after this function has returned.
    auto state = std::make_shared<cTapState>();
    state->endtime = realNow() + sec;
    // A touch meant for a retry window that waits for the player goes on nothing behind it.
    return asLongAs([state] {
        return keepWaiting(*state, realNow(),
                           Sys::cInput::GetTouch() && !View::mbWindow_RetryServerAccess::IsWaiting());
    });
}

// ---------------------------------------------------------------- voice

cZuzeVoice*& cZuzeVoice::inst() {
    // The pointer is returned by reference so that Unload can clear it. The next use then makes a
    // new object.
    static cZuzeVoice* s_inst = nullptr;
    if (!s_inst) s_inst = new cZuzeVoice();
    return s_inst;
}

void cZuzeVoice::Play(const std::string& name) {
    inst()->play(name);
}
void cZuzeVoice::Stop() {
    inst()->stop();
}
bool cZuzeVoice::isPlaying() {
    return inst()->_isPlaying();
}
void cZuzeVoice::Unload() {
    cZuzeVoice*& i = inst();
    i->unload();
    delete i;
    i = nullptr;
}

void cZuzeVoice::play(const std::string& name) {
    // A new voice cuts off the one before, even if the new name is not found.
    stop();
    // The list is looked up each time rather than kept: the sound root that holds it is made anew
    // when the game starts again, and a kept pointer would outlive it.
    Sys::mbAudioList* list = Sys::cSoundSource::LoadOther(ZUZE_VOICE_PATH);
    // Remembers that there is a list to give back, whether or not the name is in it.
    m_loaded = list != nullptr;
    m_audio = list ? list->Find(name) : Ref<AudioSource>();
    if (!m_audio) return;
    m_audio->setOutput(Sys::cVoice::homeGroup);
    m_audio->setLoop(false);
    m_audio->play();
}

void cZuzeVoice::stop() {
    if (m_audio) m_audio->stop();
    // Dropping the source makes _isPlaying false and a second stop harmless.
    m_audio = {};
}

bool cZuzeVoice::_isPlaying() const {
    return m_audio && m_audio->isPlaying();
}

void cZuzeVoice::unload() {
    // Nothing to give back if no list was loaded or it was already released.
    if (!m_loaded) return;
    Sys::cSoundSource::UnloadOther(ZUZE_VOICE_PATH);
    m_loaded = false;
}

}  // namespace Braxo::Story
