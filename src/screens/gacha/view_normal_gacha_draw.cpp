// The draw: its presentation with the crystals and the touch prompt, the reveal of each drawn unit,
// the result window or the unit's detail, and the acquisitions that follow.
#include <algorithm>
#include <vector>

#include "content/icon_classes.h"
#include "content/resources.h"
#include "core/debug.h"
#include "core/misc.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/gacha/gacha_detail_link.h"
#include "screens/gacha/gacha_manager.h"
#include "screens/gacha/gacha_widgets.h"
#include "screens/gacha/gacha_windows.h"
#include "screens/gacha/view_normal_gacha.h"
#include "screens/units/window_get_unit.h"
#include "server/error_code.h"

namespace Braxo::View {

using GM::eGachaFlag;
using GM::eItemCategory;
using GM::eRarity;

namespace {

float gacha_frameTime() {
    return Engine::current().time().deltaTime();
}

// Searches depth first and tests the root itself before its children, so with equal names the
// first one in child order wins. The result is empty when nothing matches.
Ref<GameObject> gacha_findDeep(GameObject& root, std::string_view name) {
    if (root.name() == name) return Ref<GameObject>(&root);
    Transform& t = root.transform();
    for (size_t i = 0; i < t.childCount(); ++i)
        if (auto found = gacha_findDeep(t.child(i).gameObject(), name)) return found;
    return {};
}

// The unit a drawn item became: the owned record after the draw, else the new unit's own.
const Network::cUnitData* gacha_afterDraw(const Network::cGachaItem& item) {
    // The result can still be null when the item carries neither record; ExecDirection then falls
    // back to rarity 1.
    if (const auto* composed = item.unit_param.getUnitParam()) return composed;
    return item.unit_param.unit_level1_param.get();
}

}  // namespace

// ---- presentation

void mbView_NormalGacha::StartFade(bool isin) {
    // Without a fade object this does nothing, and WaitFade returns on the same condition, so a
    // draw can run without one.
    auto* fade = GachaFade.get();
    if (!fade) return;
    fade->gameObject().transform().setAsLastSibling();
    fade->gameObject().setActive(true);
    fade->startDirection(isin, false, true);
}

Routine mbView_NormalGacha::WaitFade(bool isin) {
    // The local copy lets the condition run without the view. A fade that is destroyed while
    // running also ends the wait, instead of holding the draw forever.
    Ref<mbViewDirection> fade = GachaFade;
    co_await until([fade] { return !fade || !fade->isRunDirection(); });
    // After a fade in the object stays active to keep the screen covered; after a fade out it is
    // switched off.
    if (fade) fade->gameObject().setActive(isin);
}

Routine mbView_NormalGacha::ExecGacha(Ref<GameObject> parent, bool multi, float wait1, float wait2,
                                      float wait3) {
    Ref<mbView_NormalGacha> self(this);
    // Must be set before ExecDirection, which picks the template, the server call and the flag to
    // clear by it.
    m_is_multi = multi;
    maskControl(true);
    co_await ExecDirection(parent, wait1, wait2, wait3);
    if (!self) co_return;
    // Runs after a refused or failed draw too, because ExecDirection simply returns in those cases
    // and the page has to be set up again either way.
    co_await self->initUI();
}

Routine mbView_NormalGacha::WaitSecAndTap(float WaitSec, std::function<void()> onTouch) {
    // First waits for a finger to be lifted, so that the tap which started this step is not taken
    // for a new one. If the time runs out here, the second loop is skipped and onTouch is not
    // called.
    while (WaitSec > 0) {
        WaitSec -= gacha_frameTime();
        if (Sys::cInput::GetTouchUp()) break;
        co_await nextFrame();
    }
    // Uses up what is left of the same time. With WaitSec at 2.9 and the finger lifted after 0.4
    // seconds, a new touch counts for about 2.5 seconds more.
    while (WaitSec > 0) {
        WaitSec -= gacha_frameTime();
        if (Sys::cInput::GetTouch()) {
            if (onTouch) onTouch();
            co_return;
        }
        co_await nextFrame();
    }
}

Routine mbView_NormalGacha::ExecDirection(Ref<GameObject> parent, float wait1, float wait2, float wait3) {
    Ref<mbView_NormalGacha> self(this);
    // Cleared before anything can return, so an early exit does not leave the mark of the previous
    // draw.
    m_DrawnNow = false;
    if (!parent) co_return;
    Ref<GameObject> source = m_is_multi ? MultiDirectionTemplate : SingleDirectionTemplate;
    auto gacha = cGachaManager::instance();
    StartFade(true);
    auto* windows = mbWindowController::instance();
    if (windows && GachaFade) windows->OpenLoading(&GachaFade->gameObject(), {});
    uint32_t id = PlayInfo() ? PlayInfo()->gacha_id : 0;
    // Sent while the fade is still closing, so the fade and the server's answer overlap. Both are
    // awaited below before the page is changed any further.
    bool sent = m_is_multi ? gacha->playGachaMulti(id, GM::eGachaCost::None)
                           : gacha->playGacha(id, GM::eGachaCost::None);
    co_await WaitFade(true);
    if (!self) co_return;
    // The page information is hidden after the fade has closed, so the player does not see it go.
    co_await self->HideInfo();
    if (!self) co_return;
    co_await until([gacha] { return !gacha->Playing(); });
    if (!self) co_return;
    if (auto* w = mbWindowController::instance()) w->CloseLoading();
    // A timeout or a connection error is not a refusal. The presentation then plays on and stops
    // at the PlaySuccess check near the end, without a reveal.
    bool refused =
        !sent || (!gacha->PlaySuccess() && gacha->PlayError() != Network::cErrorCode::Error_HttpTimeOut &&
                  gacha->PlayError() != Network::cErrorCode::Error_WWWError);
    if (refused) {
        // Nothing was drawn: the fade goes, the ambience stops, and the page comes back as it was.
        Sys::cSe::Stop(Sys::eSeId::UI_GACHA_ambience_loop);
        if (auto* fade = self->GachaFade.get()) fade->gameObject().setActive(false);
        // Given up in the retry window, the draw may have been made all the same: the player is
        // told, and the page shows the gems, tickets and prices as the server now holds them.
        if (gacha->PlayGivenUp()) {
            self->m_rqUpdateShortCut = true;
            co_await self->OpenDialog("GachaGivenUpTitle", "GachaGivenUp", "WindowButtonText_Confirm");
        }
        co_return;
    }
    Ref<mbUI_GachaTouch> touch = mbUI_GachaTouch::Create(self->WaitTapTemplate);
    Ref<GameObject> crystal = source ? instantiate(*source) : Ref<GameObject>();
    const auto& result = gacha->Result();
    Ref<cGachaMultiController> controller =
        crystal ? crystal->getComponent<cGachaMultiController>() : nullptr;
    // Builds one rarity for each copy of a unit but a single 1 for any other item, whatever its
    // count. A unit with count 2 and an item with count 3 give three entries.
    if (controller) {
        bool unit = false;
        std::vector<eRarity> rarities;
        for (const auto& item : result) {
            if (item.category == eItemCategory::Unit) {
                unit = true;
                const Network::cUnitData* after = gacha_afterDraw(item);
                eRarity rarity = after ? after->rarity : static_cast<eRarity>(1);
                for (int k = 0; k < item.item_count; ++k) rarities.push_back(rarity);
            } else {
                rarities.push_back(static_cast<eRarity>(1));
            }
        }
        if (self->m_is_multi) controller->SetCount(gacha->GachaCount());
        controller->SetRarity(rarities);
        if (self->m_is_multi) {
            // The multi crystal is activated and given one frame before CharaEnable. The
            // controller is tested again afterwards because it may have gone during that frame.
            crystal->setActive(true);
            co_await nextFrame();
            if (!self) co_return;
            if (controller) controller->CharaEnable(unit);
        } else {
            controller->CharaEnable(unit);
        }
    }
    // Both objects are attached while the fade still covers the screen; the fade out starts after
    // this.
    if (auto* p = parent.get()) {
        if (crystal) crystal->transform().setParent(&p->transform(), false);
        if (touch) touch->gameObject().transform().setParent(&p->transform(), false);
    }
    if (auto* brightness = self->AnimBGBrightness.get()) brightness->setTrigger("Start");
    self->StartFade(false);
    co_await nextFrame();
    if (!self) co_return;
    if (touch) touch->Reset();
    co_await self->WaitFade(false);
    if (!self) co_return;
    // Parts of the crystal are looked up by object name. One that is missing just leaves out its
    // own animation step, so renaming a part in the template silently drops that step.
    Ref<GameObject> tapAnim = crystal ? gacha_findDeep(*crystal, "anim") : Ref<GameObject>();
    Ref<GameObject> chara = crystal ? gacha_findDeep(*crystal, "C_Ch_00_0000_M") : Ref<GameObject>();
    Ref<GameObject> camera = crystal ? gacha_findDeep(*crystal, "Camera") : Ref<GameObject>();
    co_await endOfFrame();
    if (!self) co_return;
    bool skip = false;
    if (touch) {
        // The lambda writes to a local of this routine, which stays alive while the wait is
        // pending. If it is called, the wait for a tap is left out.
        co_await touch->Wait(wait1, [&skip] { skip = true; });
        if (!self) co_return;
        if (!skip && touch) co_await touch->WaitTap();
        if (!self) co_return;
        if (touch) touch->StartTouchAnime();
    }
    if (tapAnim) {
        if (auto animator = tapAnim->getComponentInChildren<Animator>(true)) animator->setTrigger("Start");
        if (camera)
            if (auto player = camera->getComponent<ClipPlayer>()) player->play();
    }
    bool tapped = false;
    co_await WaitSecAndTap(wait2, [&tapped] { tapped = true; });
    if (!self) co_return;
    // A tap during the previous wait skips both the opening animation and wait3, taking the player
    // straight to the reveal.
    if (chara && !tapped) {
        if (auto animator = chara->getComponentInChildren<Animator>(true)) animator->setTrigger("Gacha_Open");
        co_await WaitSecAndTap(wait3, nullptr);
        if (!self) co_return;
    }
    // Holds its own references, so it works even after this routine has moved on. The tests make a
    // repeated call harmless once the objects are gone, which the reveal loop relies on.
    auto cleanup = [crystal, touch] {
        if (crystal) destroy(crystal);
        if (touch) destroy(touch->object());
    };
    if (!gacha->PlaySuccess()) {
        cleanup();
        co_return;
    }
    // Has to come before ExecGetUnit, which overwrites m_is_multi; afterwards the wrong one of the
    // two flags could be cleared.
    if (auto* info = self->GachaInfo())
        info->UnSetFlag(self->m_is_multi ? eGachaFlag::FirstMulti : eGachaFlag::First);
    self->m_DrawnNow = true;
    co_await self->ExecGetUnit(cleanup);
}

// ---- reveal

int mbView_NormalGacha::RevealStride(int n, const std::function<int()>& position) {
    if (n <= 4) return 1;
    static constexpr int primes[] = {1, 2, 3, 5, 7};
    // Every candidate divides a multiple of 210; such a reveal goes in order.
    if (n % 210 == 0) return 1;
    for (;;) {
        // position must vary between calls, or an unsuitable choice would repeat forever. For 6
        // units 2 and 3 divide the count and 7 is larger than it, so the loop runs until 5 comes
        // up.
        int stride = primes[std::clamp(position(), 1, 4)];
        // A prime that does not divide n shares no factor with it, so stepping by it modulo n
        // reaches each unit exactly once.
        if (stride <= n && n % stride != 0) return stride;
    }
}

void mbView_NormalGacha::initGachaGet() {
    // Clears what an earlier reveal left in the holder before the new copy goes in.
    termGachaGet();
    if (auto* holder = m_GachaGet.get(); holder && GetUnitTemplate) {
        Ref<GameObject> copy = instantiate(*GetUnitTemplate, &holder->transform());
        copy->setActive(true);
    }
}

void mbView_NormalGacha::termGachaGet() {
    auto* holder = m_GachaGet.get();
    if (!holder) return;
    Transform& t = holder->transform();
    for (size_t i = 0; i < t.childCount(); ++i) destroy(Ref<GameObject>(&t.child(i).gameObject()));
}

Routine mbView_NormalGacha::ExecGetUnit(std::function<void()> cleanup) {
    Ref<mbView_NormalGacha> self(this);
    // Reset before the early return below, so that a draw without units does not make ExecResult
    // open the multi window with empty lists.
    m_is_multi = false;
    // A copy, because the loop below waits on the player between units and keeps references into
    // it.
    const std::vector<Network::cGachaItem> result = cGachaManager::instance()->Result();
    m_listIndex.clear();
    m_listShuffle.clear();
    m_listNew.clear();
    bool unit = std::any_of(result.begin(), result.end(), [](const Network::cGachaItem& item) {
        return item.category == eItemCategory::Unit;
    });
    if (!unit) {
        if (cleanup) cleanup();
        co_return;
    }
    initGachaGet();
    for (size_t i = 0; i < result.size(); ++i) {
        const auto& item = result[i];
        if (item.category != eItemCategory::Unit) continue;
        const auto& level1 = item.unit_param.unit_level1_param;
        // Emplace keeps the first entry, so the same new unit drawn as two separate items still
        // has one flag.
        if (level1 && level1->is_new) m_listNew.emplace(item.item_id, true);
        for (int k = 0; k < item.item_count; ++k) m_listIndex.push_back(static_cast<int>(i));
    }
    int n = static_cast<int>(m_listIndex.size());
    int stride = RevealStride(n, [] { return Random::shared().range(1, 5); });
    m_is_multi = n > 1;
    Ref<mbWindow_GachaGetUnit> panel = mbWindow_GachaGetUnit::openWindow(m_GachaGet, m_is_multi);
    if (!panel) {
        Sys::cDebug::LogError("not found mbWindow_GetUnit script");
        co_return;
    }
    for (int k = 0; k < n; ++k)
        m_listShuffle.push_back(static_cast<int>((static_cast<int64_t>(k) * stride) % n));
    std::vector<int> order(m_listIndex.begin(), m_listIndex.end());
    for (int k = 0; k < n; ++k) {
        const auto& item =
            result[static_cast<size_t>(order[static_cast<size_t>((static_cast<int64_t>(k) * stride) % n)])];
        // Called after the panel has opened, so the crystal stays in the scene until there is
        // something to take its place. From the second unit on there is nothing left to remove.
        if (cleanup) cleanup();
        bool isNew = false;
        if (auto found = self->m_listNew.find(item.item_id); found != self->m_listNew.end()) {
            isNew = found->second;
            // Lowered at the first copy, so a second copy of the same unit in this draw is not
            // announced as new.
            found->second = false;
        }
        Network::cUnitData level1 =
            item.unit_param.unit_level1_param ? *item.unit_param.unit_level1_param : Network::cUnitData{};
        if (!panel) break;
        co_await panel->SetUnitParam(level1, isNew);
        if (!self) co_return;
        co_await nextFrame();
        if (!self) co_return;
    }
    mbWindow_GachaGetUnit::closeWindow();
    co_await nextFrame();
    if (!self) co_return;
    self->termGachaGet();
}

// ---- result

Routine mbView_NormalGacha::ExecResult(std::function<void()> onOver) {
    Ref<mbView_NormalGacha> self(this);
    auto gacha = cGachaManager::instance();
    const std::vector<Network::cGachaItem> result = gacha->Result();
    std::vector<int> index(m_listIndex.begin(), m_listIndex.end());
    std::vector<int> shuffle(m_listShuffle.begin(), m_listShuffle.end());
    // Follows the reveal order: window slot to m_listShuffle, to m_listIndex, to the server item.
    // With shuffle 0, 2, 1 and index 0, 0, 1, slot 1 shows item 1. A slot out of range or an item
    // without a record gives an empty unit.
    auto level1Of = [result, index, shuffle](int i) {
        if (i < 0 || static_cast<size_t>(i) >= shuffle.size()) return Network::cUnitData{};
        size_t at = static_cast<size_t>(shuffle[static_cast<size_t>(i)]);
        if (at >= index.size()) return Network::cUnitData{};
        size_t item = static_cast<size_t>(index[at]);
        if (item >= result.size() || !result[item].unit_param.unit_level1_param) return Network::cUnitData{};
        return *result[item].unit_param.unit_level1_param;
    };
    if (m_is_multi) {
        auto getNew = [self, level1Of](int j) {
            if (!self) return false;
            int64_t id = level1Of(j).unit_id;
            auto found = self->m_listNew.find(static_cast<int>(id));
            if (found == self->m_listNew.end()) return false;
            // The reveal left the flag of a new unit false, so the first question about it answers
            // true. Raising the flag makes further copies answer false, and one slot of each new
            // unit is marked.
            bool answer = !found->second;
            found->second = true;
            return answer;
        };
        co_await mbWindow_GachaResult::OpenResult(Ref<mbView_Base>(this), ResultParent,
                                                  static_cast<int>(index.size()), level1Of, getNew, onOver);
        co_return;
    }
    // One revealed unit goes to its detail instead of the result list. An empty result, or one
    // that starts with something else, falls through to onOver.
    if (!result.empty() && result.front().category == eItemCategory::Unit &&
        result.front().unit_param.unit_level1_param) {
        co_await GachaDetail::openFromView(Ref<mbView_Base>(this),
                                           *result.front().unit_param.unit_level1_param, onOver);
        co_return;
    }
    if (onOver) onOver();
}

// ---- acquisitions

Routine mbView_NormalGacha::SynthUnit() {
    Ref<mbView_NormalGacha> self(this);
    // The acquisitions start after the unit icons have arrived.
    Common::cUnitIcon::Download();
    co_await until([] { return Common::cUnitIcon::Arrived(); });
    if (!self) co_return;
    auto gacha = cGachaManager::instance();
    const std::vector<Network::cGachaItem> result = gacha->Result();
    if (result.empty()) co_return;
    Ref<mbWindow_GetUnit> window;
    bool failed = false;
    // Opens the window on first use and hands out the same one after that, so bonus items and
    // units share it. Should it be destroyed in between, the next call opens a new one.
    auto open = [&]() {
        if (window) return true;
        self->OpenWin("GetUnit", {});
        auto* windows = mbWindowController::instance();
        Ref<GameObject> opened = windows ? windows->windowObj() : Ref<GameObject>();
        if (!opened) {
            Sys::cDebug::LogError("failed create GetUnit window");
            failed = true;
            return false;
        }
        window = opened->getComponent<mbWindow_GetUnit>();
        if (!window) {
            Sys::cDebug::LogError("not found mbWindow_GetUnit script");
            failed = true;
            return false;
        }
        return true;
    };
    if (const auto* bonus = gacha->BonusItem())
        for (const auto& item : *bonus) {
            if (!open()) co_return;
            window->gameObject().setActive(true);
            window->SetItem(item);
            Ref<mbWindow_GetUnit> w = window;
            // Items are shown one at a time; a window that has gone also ends the wait.
            co_await until([w] { return !w || w->IsFinishDirection(); });
            if (!self) co_return;
        }
    for (const auto& item : result) {
        if (item.category != eItemCategory::Unit) continue;
        const auto& param = item.unit_param;
        int64_t stones = param.strength_stone ? param.strength_stone->item_count : 0;
        int64_t composed = param.unit_composed_param ? param.unit_composed_param->compose_count : 0;
        // Skips a unit whose draw had no further effect to show. With all three counts at 0
        // nothing opens, while 5 stones alone are enough to show it.
        if (param.unit_compose_count == 0 && stones == 0 && composed == 0) continue;
        if (!open()) co_return;
        window->gameObject().setActive(true);
        window->SetOldUnitList(cGachaManager::OldUnitList());
        window->SetGetUnitDirectionParam(param, mbWindow_GetUnit::eHowToGet::byGacha);
        Ref<mbWindow_GetUnit> w = window;
        co_await until([w] { return !w || w->IsFinishDirection(); });
        if (!self) co_return;
    }
    if (failed) co_return;
    if (window) {
        // Shared between the routine and the callback, because the window may call back after this
        // routine has ended and its locals are gone.
        auto closed = std::make_shared<bool>(false);
        if (auto* windows = mbWindowController::instance()) windows->setWindowObj(window->object());
        window->Return([closed] { *closed = true; });
        // Also ends when the window disappears without calling back, so the screen cannot hang
        // here.
        co_await until([closed, window] { return *closed || !window; });
        if (!self) co_return;
        if (window) destroy(window->object());
    }
    // Reached even when no window was opened, so a draw without acquisitions still gets its
    // background brightness back and has its voices stopped and unloaded.
    if (auto* brightness = self->AnimBGBrightness.get()) brightness->setTrigger("End");
    Sys::cVoice::StopAll();
    Sys::cVoice::Unload();
    Sys::cResources::UnloadUnusedAssets(true);
    self->m_rqUpdateShortCut = true;
}

}  // namespace Braxo::View
