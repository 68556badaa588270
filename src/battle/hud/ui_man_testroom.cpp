// The unit try-out's controls: enemies shooting or not, the tried unit's shot step, and the end button.
#include "battle/hud/hud_util.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_sprites.h"
#include "battle/party/player_information.h"
#include "battle/party/player_man.h"
#include "battle/runtime/test_main.h"
#include "content/icon_classes.h"
#include "engine/ui/picture.h"

namespace Braxo::Play {

// Writes the two references only when the name matches, so a call with another object leaves them
// as they were.
void mbUIMan::SetupTestroom(const Ref<GameObject>& t1, std::string_view objName, Ref<GameObject>& onObj,
                            Ref<GameObject>& offObj) {
    if (!t1 || t1->name() != objName) return;
    onObj = hud::child(t1, "Image-BG");
    offObj = hud::child(t1, "Image-BG_Off");
}

// Changes pictures only; the two button handlers below set m_isTestroomShot themselves.
void mbUIMan::SetTestroomButtonShot(bool on) {
    hud::show(m_TestroomShotOnOn, on);
    hud::show(m_TestroomShotOffOff, on);
    hud::show(m_TestroomShotOnOff, !on);
    hud::show(m_TestroomShotOffOn, !on);
}

void mbUIMan::TestroomButtonShotOn() {
    SetTestroomButtonShot(true);
    m_isTestroomShot = true;
}

void mbUIMan::TestroomButtonShotOff() {
    SetTestroomButtonShot(false);
    m_isTestroomShot = false;
}

// The number is stored after the call on purpose. SetTestroomButtonShotNumber compares against the
// old one, and storing it first would make every press look like no change.
void mbUIMan::TestroomButtonShot01() {
    SetTestroomButtonShotNumber(1, true);
    m_TestroomShot = 1;
}

void mbUIMan::TestroomButtonShot02() {
    SetTestroomButtonShotNumber(2, true);
    m_TestroomShot = 2;
}

void mbUIMan::TestroomButtonShot03() {
    SetTestroomButtonShotNumber(3, true);
    m_TestroomShot = 3;
}

// Lights the picture of step idx, from 1 to 3, and applies the step to the tried unit in slot 0.
void mbUIMan::SetTestroomButtonShotNumber(int idx, bool next) {
    const Ref<GameObject>* images[3][2] = {{&m_TestroomShot01On, &m_TestroomShot01Off},
                                           {&m_TestroomShot02On, &m_TestroomShot02Off},
                                           {&m_TestroomShot03On, &m_TestroomShot03Off}};
    for (int n = 1; n <= 3; ++n) {
        hud::show(*images[n - 1][0], idx == n);
        hud::show(*images[n - 1][1], idx != n);
    }
    // Pressing the current step again only refreshes the pictures above.
    if (idx == m_TestroomShot) return;
    auto player = party();
    if (player && !player->m_PlayerInfo.empty() && player->m_PlayerInfo[0]) {
        const cPlayerInformation& first = *player->m_PlayerInfo[0];
        // With idx 2, shotClassLevel 5 and m_OverlimitCount 1, the class is 2 + 5 - 1 - 1 = 5.
        player->m_ShotClass[0] = idx + first.shotClassLevel - first.m_OverlimitCount - 1;
        // With next false the class is stored, but the unit's parameters are not set up again
        // here.
        if (next) player->SetParamForTestroom();
    }
    if (!Common::cUnitIcon::IsDownloaded() || m_PlayerObjs.empty()) return;
    for (auto& mask : hud::children(m_PlayerObjs[0], "Image-CharaMask")) {
        Ref<GameObject> frame = hud::child(mask, "Image-Frame");
        if (!frame) continue;
        auto image = frame->getComponent<Picture>();
        auto sprites = frame->getComponent<mbUISprites>();
        // Steps count from 1 and sprites from 0, hence idx - 1.
        if (image && sprites && !sprites->m_Sprites.empty()) image->setSprite(sprites->pick(idx - 1));
    }
}

void mbUIMan::TestroomButtonEndOn() {
    m_isTestroomEnd = true;
    // Restores the play speed, since a pause may have left the time scale at 0.
    Engine::current().time().setTimeScale(m_PlayTimeScale);
    if (mbTestMain* main = mbTestMain::Instance()) main->m_status = mbTestMain::eStatus::EndTestRoom;
}

}  // namespace Braxo::Play
