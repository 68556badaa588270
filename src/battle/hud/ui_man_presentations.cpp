// The stage start, boss warning, directional warning, clear, continue and result presentations: each is
// an instance driven by its animator, advanced by a tap or a timer and watched until its end state.
#include "battle/bullets/bullet_man.h"
#include "battle/collision/collision_man.h"
#include "battle/collision/info.h"
#include "battle/hud/hud_util.h"
#include "battle/hud/ui_continue.h"
#include "battle/hud/ui_man.h"
#include "battle/hud/ui_result.h"
#include "battle/party/calc.h"
#include "battle/runtime/battle_screens.h"
#include "battle/runtime/entry_man.h"
#include "battle/runtime/map_entry.h"
#include "content/icon_classes.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_enums.h"
#include "core/misc.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/picture.h"
#include "framework/view_controller.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"

namespace Braxo::Play {

using GM::eStageCategory;

namespace {

// Runs the battle's large presentations as routines, while the PlayUI_ calls that start them
// return at once. A routine turns an instance on, drives its animator by triggers, waits for a
// timer or a named animator state, and puts the instance away. m_isPlayUI is up during stage
// start, boss warning, clear, continue and result; it is a plain flag and not a count, so
// whichever routine ends first lowers it. Directional warnings leave that flag alone and can run
// side by side.
constexpr float kStageStartShowTime = 2;
constexpr float kStageStartCloseTime = 1;
constexpr float kWarningShowTime = 2;
constexpr float kWarningCloseTime = 1.5f;
constexpr float kDirectionalWarningTime = 3;
constexpr int kStageGimmickIds = 13;
constexpr int kMapGimmickChest = 6;

bool touchedThisFrame() {
    return Sys::cInput::GetTouchDown();
}

// The stage's name with the floor or the boss level in place of "{0}" where the category has one.
std::string stageTitle() {
    auto& global = Sys::cGlobalValue::instance();
    const std::string name = global.stageName();
    switch (global.playCategory()) {
        case eStageCategory::InfiniteTry:
            return format(name, global.playFloor());
        case eStageCategory::Ranking:
            return format(name, global.pointRankingBossLevel);
        default:
            return name;
    }
}

// The screens host the battle: the play view asks the continue question in its own window, with
// the server, and clears isPlayUI when the party may rise again.
bool screensAskTheContinue() {
    auto* views = View::mbViewController::instance();
    // The hook can be empty, so it is tested before it is called.
    const auto& playView = cBattleScreens::playViewExists();
    return playView && playView() && views && views->GetCurrentView() == View::eView::Play;
}

}  // namespace

// Only forwards the tap; what TAP leads to depends on the animator's current state.
void mbUIMan::touchThenShortcut(const Ref<Animator>& anim) {
    if (m_isAvailShortCut && touchedThisFrame()) hud::trigger(anim, "TAP");
}

void mbUIMan::PlayUI_StageStart() {
    m_isAvailShortCut = false;
    startRoutine(StageStartSeq());
}

Routine mbUIMan::StageStartSeq() {
    m_isPlayUI = true;
    m_isReviveAction = false;
    mbEntryMan* entry = mbEntryMan::Instance();
    // The clone may not exist yet when the routine starts, and the lines below use it unchecked,
    // so this wait has to come first.
    co_await until([this] { return bool(p_UI_StageStartClone); });

    p_UI_StageStartClone->setActive(true);
    Ref<GameObject> background = hud::child(hud::child(p_UI_StageStartClone, "Anim"), "Image-BG");
    Ref<GameObject> gimmickRow = hud::child(background, "Image-StageGimmickBG");
    Ref<GameObject> nameObj = hud::child(background, "Text-StageName");

    if (gimmickRow) {
        const int flags = entry ? entry->m_StageGimmickFlag : 0;
        // Ids start at 1, so bit 0 has no icon and a mask of 0 or 1 hides the row. A mask of 10
        // has bits 1 and 3 set and asks for the icons of ids 1 and 3.
        gimmickRow->setActive(flags > 1);
        if (flags > 1 && m_IconStageGimmickOrg) {
            std::vector<Ref<GameObject>> icons;
            // Ids are taken in rising order until the row is full, so the highest ones drop out
            // when too many bits are set. An instance that fails takes no slot.
            for (int id = 1;
                 id <= kStageGimmickIds && static_cast<int>(icons.size()) < MAX_STAGE_GIMMICK_ICON_NUM;
                 ++id) {
                if ((flags & (1 << id)) == 0) continue;
                Ref<GameObject> icon = instantiate(*m_IconStageGimmickOrg, &gimmickRow->transform(), true);
                if (!icon) continue;
                icon->transform().setLocalScale({1, 1, 1});
                icon->transform().setLocalRotation(Quaternion::identity());
                if (auto image = hud::first<Picture>(icon)) {
                    image->setSprite(Common::cStageGimmickIcon::GetSprite(id));
                    image->setMaterial(keepCopy(Common::cStageGimmickIcon::GetMaterial(id)));
                }
                hud::setText(icon, GM::cLocalize::GetStageGimmickName(id));
                icons.push_back(icon);
            }
            const size_t n = icons.size();
            // Both tables are indexed by the icon count less one: three icons use entry 2 and sit
            // at start, start + step and start + 2 * step. A count beyond either table leaves the
            // icons where they were made.
            if (n > 0 && n <= m_StageStartIconPosX.size() && n <= m_StageStartIconStepX.size()) {
                for (size_t k = 0; k < n; ++k)
                    icons[k]->transform().setLocalPosition(
                        {m_StageStartIconPosX[n - 1] + static_cast<float>(k) * m_StageStartIconStepX[n - 1],
                         m_StageStartIconPosY, 0});
            }
        }
    }
    if (nameObj) hud::setText(nameObj, stageTitle());

    float timer = kStageStartShowTime;
    while (timer > 0) {
        co_await nextFrame();
        timer -= hud::deltaTime();
        // A tap cuts short only this show phase; the close phase below runs its full second.
        if (m_isAvailShortCut && touchedThisFrame()) break;
    }
    timer = kStageStartCloseTime;
    hud::trigger(m_UI_StageStart, "End");
    while (timer > 0) {
        co_await nextFrame();
        timer -= hud::deltaTime();
    }
    p_UI_StageStartClone->setActive(false);
    m_isPlayUI = false;
}

void mbUIMan::PlayUI_WarningLines() {
    m_BossEntry = false;
    WaitCombo(COMBO_PAUSE_TIMER);
    startRoutine(BossWarningLinesAction());
}

void mbUIMan::PlayUI_Warning() {
    PlayUI_WarningLines();
    m_isAvailShortCut = false;
    startRoutine(WarningSeq());
}

// The clone stays active for 2 seconds, then 1.5 more after End, and IsBossWarning reads that same
// activity. Taps are not read here.
Routine mbUIMan::WarningSeq() {
    m_isPlayUI = true;
    if (p_UI_WarningClone) p_UI_WarningClone->setActive(true);
    if (m_UI_Warning) m_UI_Warning->setUpdateMode(UpdateMode::Unscaled);
    co_await seconds(kWarningShowTime);
    hud::trigger(m_UI_Warning, "End");
    co_await seconds(kWarningCloseTime);
    if (p_UI_WarningClone) p_UI_WarningClone->setActive(false);
    m_isPlayUI = false;
}

bool mbUIMan::IsBossWarning() const {
    return p_UI_WarningClone && p_UI_WarningClone->activeInHierarchy();
}

// id picks the side (0 down, 1 right, 2 left, others show nothing) and elem the prefab in that
// side's list. x and z are HUD coordinates, with z as the vertical one.
void mbUIMan::PlayUI_Warning2(int id, int elem, int x, int z, int criteria) {
    const std::vector<Ref<GameObject>>* list = id == 0   ? &p_UI_WarningDown
                                               : id == 1 ? &p_UI_WarningRight
                                               : id == 2 ? &p_UI_WarningLeft
                                                         : nullptr;
    // An element outside the authored list shows nothing.
    if (!list || elem < 0 || elem >= static_cast<int>(list->size()) || !(*list)[static_cast<size_t>(elem)])
        return;
    startRoutine(Warning2Seq((*list)[static_cast<size_t>(elem)], static_cast<float>(x), static_cast<float>(z),
                             criteria));
}

Routine mbUIMan::Warning2Seq(Ref<GameObject> prefab, float x, float z, int criteria) {
    Ref<Animator> anim;
    Ref<GameObject> made = setupUI(prefab, anim, m_EtcObj);
    if (!made || !anim) co_return;
    Transform* holder = anim->transform().parent();
    Ref<GameObject> warning = holder ? Ref<GameObject>(&holder->gameObject()) : made;
    if (warning->activeSelf()) co_return;
    warning->setActive(true);
    warning->transform().setLocalPosition({x, z, 0});

    Ref<GameObject> marker;
    // With criteria 0 the warning is tied to a spot on the map; otherwise it stays at x, z on the
    // screen.
    if (criteria == 0 && m_mainCamera) {
        marker = GameObject::create("criteria");
        // Reverses the projection in ConvToUIPos: with a width of 576, x = 144 gives (144 + 288) /
        // 576 = 0.75, and 0.75 * 576 - 288 leads back to 144.
        const Vector3 viewport{(x + m_ScreenWidth / 2) / m_ScreenWidth,
                               (z + m_ScreenHeight / 2) / m_ScreenHeight, m_mainCamera->nearClip()};
        marker->transform().setPosition(
            cCalc::GetFloorPos(m_mainCamera, m_mainCamera->viewportToWorldPoint(viewport)));
        // As a child of the map root the marker is carried along when the map moves.
        if (mbMapEntry* map = mbMapEntry::Instance(); map && map->m_MapRoot)
            marker->transform().setParent(&map->m_MapRoot->transform(), true);
    }
    float timer = kDirectionalWarningTime;
    while (timer > 0) {
        // The spot is projected again each frame and clamped to the screen limits, so the warning
        // stays at the edge when the spot leaves the view.
        if (marker && warning)
            warning->transform().setLocalPosition(ConvToUIPos(marker->transform().position(), true));
        timer -= hud::deltaTime();
        co_await nextFrame();
    }
    destroy(warning);
    destroy(marker);
}

void mbUIMan::PlayUI_StageClear() {
    m_isAvailShortCut = true;
    startRoutine(UISeq(m_UI_StageClear, "UI_StageClear_Anim", "END", STAGE_CLEAR_WAIT));
    mbBulletMan* bullets = mbBulletMan::Instance();
    // The effect is made under the target object; without a target the clear presentation runs
    // without it.
    if (p_UI_StageClearEffect && bullets && bullets->m_TargetObj) {
        if (auto effect = instantiate(*p_UI_StageClearEffect, &bullets->m_TargetObj->transform(), true))
            hud::placeLocal(*effect);
    }
}

// Ends when the animator reaches endName or is destroyed; the timer and taps only send TAP. A
// timeLimit of zero or less at the start turns both off, so the animator must then reach the end
// state without them.
Routine mbUIMan::UISeq(Ref<Animator> anim, std::string stateName, std::string endName, float timeLimit) {
    m_isPlayUI = true;
    if (!anim) {
        m_isPlayUI = false;
        co_return;
    }
    anim->gameObject().setActive(true);
    anim->setUpdateMode(UpdateMode::Unscaled);
    anim->play(stateName);
    while (true) {
        if (!anim) break;
        if (anim->isInState(endName)) {
            anim->gameObject().setActive(false);
            break;
        }
        // A pause freezes the limit and ignores taps. Once the limit hits zero this branch is
        // skipped, so the timeout sends TAP a single time.
        if (!m_Paused && timeLimit > 0) {
            timeLimit -= hud::unscaledDeltaTime();
            if (timeLimit <= 0) {
                timeLimit = 0;
                anim->setTrigger("TAP");
            } else {
                touchThenShortcut(anim);
            }
        }
        co_await nextFrame();
    }
    m_isPlayUI = false;
}

void mbUIMan::PlayUI_Continue() {
    m_isAvailShortCut = true;
    if (screensAskTheContinue()) {
        // Raising the flag is all that happens here: no routine is started, so the flag stays up
        // until the play view clears it.
        m_isPlayUI = true;
        return;
    }
    startRoutine(UIContinueSeq(m_UI_Continue, "UI_Continue_Anim"));
}

Routine mbUIMan::UIContinueSeq(Ref<Animator> anim, std::string stateName) {
    m_isPlayUI = true;
    if (!anim) {
        m_isPlayUI = false;
        co_return;
    }
    anim->gameObject().setActive(true);
    anim->setUpdateMode(UpdateMode::Unscaled);
    anim->play(stateName);
    // The animator can be destroyed while the routine is suspended, so it is tested again after
    // each wait.
    while (anim && !anim->isInState("WAIT")) {
        touchThenShortcut(anim);
        co_await nextFrame();
    }
    if (Ref<mbUIContinue> widget = anim ? anim->getComponent<mbUIContinue>() : Ref<mbUIContinue>()) {
        // The battle alone has nobody else to fill the question's texts.
        auto& global = Sys::cGlobalValue::instance();
        const int limit = global.stageData ? global.stageData->_continue : 0;
        // With a limit of 3 and two continues used, 1 > 0 passes true; with three used it passes
        // false. Without stage data the limit is 0.
        widget->Set(limit - global.continueCount > 0);
        widget->Init();
        // The wait also ends if the widget is destroyed, and the answer then counts as no.
        co_await until([widget] { return !widget || widget->IsClick(); });
        // Stored before m_isPlayUI drops, so code that waits for the flag finds the answer ready.
        m_isContinue = widget && widget->IsContinue();
    }
    if (anim) anim->setTrigger("Choice");
    while (anim && !anim->isInState("END")) co_await nextFrame();
    if (anim) anim->gameObject().setActive(false);
    m_isPlayUI = false;
}

void mbUIMan::PlayUI_Result() {
    // Items and chest gimmicks are removed before the result routine is started.
    if (mbCollisionMan* collision = mbCollisionMan::Instance()) {
        collision->DestroyBulletFast(eCollisionLayer::ITEM);
        collision->DestroyMapGimmick(kMapGimmickChest);
    }
    m_isAvailShortCut = true;
    startRoutine(UIResultSeq(m_UI_Result, "UI_Result_Anim"));
}

// Passes through UI_Result_Wait and then END, forwarding taps in both stretches. Input is
// prohibited for the whole run, and both flags are lowered even without an animator, so a missing
// one does not leave input blocked.
Routine mbUIMan::UIResultSeq(Ref<Animator> anim, std::string name) {
    m_isPlayUI = true;
    m_isProhibitInput = true;
    if (anim) {
        anim->gameObject().setActive(true);
        anim->setUpdateMode(UpdateMode::Unscaled);
        anim->play(name);
        while (anim && !anim->isInState("UI_Result_Wait")) {
            touchThenShortcut(anim);
            co_await nextFrame();
        }
        while (anim && !anim->isInState("END")) {
            touchThenShortcut(anim);
            co_await nextFrame();
        }
        if (anim) anim->gameObject().setActive(false);
    }
    m_isProhibitInput = false;
    m_isPlayUI = false;
}

void mbUIMan::SetUIResult(float leftTime, int coin, int combo, GM::eResultRank rank) {
    Ref<mbUIResult> result = m_UI_Result ? m_UI_Result->getComponent<mbUIResult>() : Ref<mbUIResult>();
    Sys::cDebug::Assert(bool(result), "missing mbUIResult");
    // Keeps a null widget from being used where the assertion lets execution go on.
    if (!result) return;
    result->SetLeftTime(leftTime);
    result->SetGetCoin(coin);
    result->SetComboCount(combo);
    result->SetRank(static_cast<int>(rank));
}

}  // namespace Braxo::Play
