// The adventure map's sequences that move the leader: the walk to a tapped stage, the opening of a
// stage that a clear opened, and their skips.
#include <algorithm>
#include <cmath>

#include "core/local_value.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "framework/view_direction.h"
#include "screens/quests/adventure_directions.h"
#include "screens/quests/adventure_stage_icon.h"
#include "screens/quests/view_select_adv.h"
#include "server/global_value.h"
#include "server/records/stage_play_records.h"
#include "server/records/stage_records.h"

namespace Braxo::View {

using Direction::mbOpenStageUnitDirection;
using GM::eResultRank;
using GM::eStageCategory;
using Sys::cGlobalValue;
using UI::mbUI_AdventureStageIcon;

namespace {

// Gives null both when the object is gone and when it carries no button, so callers test the
// result instead of assuming the map has a skip button.
Button* skipButtonOf(const Ref<GameObject>& object) {
    auto* o = object.get();
    if (!o) return nullptr;
    auto button = o->getComponentInChildren<Button>(true);
    return button ? button.get() : nullptr;
}

// The walker component is added to the leader on first use and found again on later walks. Null
// comes back when there is no leader, which walkSequence treats like a missing path.
mbOpenStageUnitDirection* walkerOf(const Ref<GameObject>& unit) {
    auto* u = unit.get();
    if (!u) return nullptr;
    auto direction = u->getComponent<mbOpenStageUnitDirection>();
    if (!direction) direction = u->addComponent<mbOpenStageUnitDirection>();
    return direction.get();
}

// The smaller enum value of the two ranks is shown: a result of 3 over an earlier 2 stays 2. None
// means there was no earlier rank, so it is kept out of the comparison and the new result is taken
// as it is.
eResultRank shownRank(const Network::cStageResultInfo& info) {
    if (info.before_result_rank == eResultRank::None) return info.result_rank;
    return static_cast<eResultRank>(
        std::min(static_cast<int>(info.result_rank), static_cast<int>(info.before_result_rank)));
}

}  // namespace

void mbView_SelectAdv::resetSkipButton() {
    if (auto* button = skipButtonOf(m_bgDummyButton)) button->onClick().removeAllListeners();
    if (auto* object = m_bgDummyButton.get()) object->setActive(false);
}

void mbView_SelectAdv::OnClick_StageButton(int64_t stageId) {
    // Before the leader stands on the map there is nothing to walk.
    if (!m_unitObj) return;
    // Scrolling stays off for the whole walk; walkSequence turns it back on at each of its exits.
    setEnableScrollMap(false);
    auto& session = cGlobalValue::instance();
    // The old stage is read before the setters below overwrite it, since it is where the walk
    // starts.
    const int fromChapter = session.playChapter();
    const int fromOrder = session.playOrder();
    // A stage id is chapter * 1000 + order: 2003 gives chapter 2, and 2003 - 2000 leaves order 3.
    const int chapter = static_cast<int>(stageId / 1000);
    session.setPlayChapter(chapter);
    session.setPlayOrder(static_cast<int>(stageId - static_cast<int64_t>(chapter) * 1000));
    session.setPlayCategory(eStageCategory::Regular);
    Sys::cLocalValue::setAdventureStageId(static_cast<int>(session.getStageId()));
    for (Transform* child : transform().children())
        if (child->gameObject().name() == "WINDOW_QuestSortiePreparations")
            destroy(Ref<GameObject>(&child->gameObject()));
    startRoutine(walkSequence(fromChapter, fromOrder, session.playChapter(), session.playOrder(), true));
}

Routine mbView_SelectAdv::walkSequence(int fromChapter, int fromOrder, int toChapter, int toOrder,
                                       bool openSortieWindow) {
    // The shared pointer keeps the view alive across the awaits, so members are reached through
    // self.
    auto self = std::static_pointer_cast<mbView_SelectAdv>(shared_from_this());
    if (fromChapter == toChapter && fromOrder == toOrder) {
        co_await nextFrame();
        self->CheckArrange();
        self->setEnableScrollMap(true);
        co_return;
    }
    auto path = self->getMovePosList(fromChapter, fromOrder, toChapter, toOrder);
    mbOpenStageUnitDirection* walker = walkerOf(self->m_unitObj);
    // Without a path or a walker the sequence ends here with no sortie window, but scrolling must
    // still be given back.
    if (!path || !walker) {
        self->setEnableScrollMap(true);
        co_return;
    }
    // The flag is set when the opening was skipped; the leader then already stands on the target,
    // so the walk is left out.
    if (!self->m_isSkipOpenStage) {
        Ref<mbOpenStageUnitDirection> held(walker);
        if (auto* object = self->m_bgDummyButton.get()) object->setActive(true);
        if (auto* button = skipButtonOf(self->m_bgDummyButton)) {
            button->onClick().removeAllListeners();
            Ref<mbView_SelectAdv> view(self.get());
            // The handler holds references it tests when it runs, as the view or the walker may be
            // gone by the time of the tap.
            button->onClick().addListener([view, held] {
                if (auto* v = view.get()) v->OnClick_SkipDirection(held);
            });
        }
        walker->runDirection(path, self->m_unitOffsetPos);
        while (held && !held->IsFinished()) co_await nextFrame();
        self->resetSkipButton();
    }
    // The skip counts for one walk only; left set, it would swallow the next one.
    self->m_isSkipOpenStage = false;
    // While the view's own transition runs, the window is not opened over it.
    const bool viewMoving = self->m_viewDirection && self->m_viewDirection->isRunDirection();
    if (openSortieWindow && !viewMoving) self->CheckArrange();
    self->setEnableScrollMap(true);
}

// Gives the positions the leader passes through, or nullopt when either stage has no point on the
// road or there is no leader.
std::optional<std::vector<Vector3>> mbView_SelectAdv::getMovePosList(int currentChapter, int currentOrder,
                                                                     int targetChapter,
                                                                     int targetOrder) const {
    const int i = getStageTransformIndex(currentChapter, currentOrder);
    const int j = getStageTransformIndex(targetChapter, targetOrder);
    if (i < 0 || j < 0 || !m_unitObj) return std::nullopt;
    const Transform& road = m_mapRoadParent->transform();
    auto pointAt = [&road](int k) -> const GameObject& {
        return road.child(static_cast<size_t>(k)).gameObject();
    };
    std::vector<Vector3> path;
    // A leader outside the visible map gets a path of one position, the target, instead of
    // following the road from out of sight.
    if (!checkContainInCamera(m_unitObj->transform().position())) {
        path.push_back(pointAt(j).transform().position());
        return path;
    }
    // The dots under a point lead to it from the point before. From index 2 to 4 the path is point
    // 2, dots of 3, point 3, dots of 4, point 4.
    if (i < j) {
        path.push_back(pointAt(i).transform().position());
        for (int k = i + 1; k <= j; ++k) {
            for (Vector3 dot : getPassPositions(pointAt(k))) path.push_back(dot);
            path.push_back(pointAt(k).transform().position());
        }
    } else {
        // Going back, each point's own dots are taken in reverse before stepping down: from 4 to 2
        // it is point 4, dots of 4 reversed, point 3, dots of 3 reversed, point 2.
        for (int k = i; k > j; --k) {
            path.push_back(pointAt(k).transform().position());
            auto dots = getPassPositions(pointAt(k));
            for (auto dot = dots.rbegin(); dot != dots.rend(); ++dot) path.push_back(*dot);
        }
        path.push_back(pointAt(j).transform().position());
    }
    return path;
}

// Dots come in child order, which must run towards the point. A point without an icon or dots
// gives an empty list, and the walk goes straight to the next point.
std::vector<Vector3> mbView_SelectAdv::getPassPositions(const GameObject& parent) const {
    std::vector<Vector3> positions;
    auto icon = parent.getComponentInChildren<mbUI_AdventureStageIcon>(true);
    GameObject* passes = icon ? icon->passParent().get() : nullptr;
    if (passes)
        for (Transform* dot : passes->transform().children()) positions.push_back(dot->position());
    return positions;
}

void mbView_SelectAdv::updateClearRank(const Network::cStageResultInfo& resultInfo) {
    auto& session = cGlobalValue::instance();
    GameObject* point = getStageObj(session.playChapter(), session.playOrder());
    if (!point) return;
    if (auto icon = point->getComponentInChildren<mbUI_AdventureStageIcon>(true))
        icon->setClearRank(shownRank(resultInfo));
}

void mbView_SelectAdv::openNextStage(const Network::cStageResultInfo& resultInfo) {
    // The rank goes first because it is written to the session's current stage, which
    // openingSequence replaces with the new one.
    updateClearRank(resultInfo);
    auto& list = cGlobalValue::instance().adventureStageList;
    // The next stage is looked up for the difficulty just played; without one, -1 and -1 are
    // passed on.
    const Network::cNextStageInfo* next =
        list ? list->getStageInfo(cGlobalValue::instance().playDifficulty()) : nullptr;
    if (next)
        startRoutine(openingSequence(next->next_chapter, next->next_order));
    else
        startRoutine(openingSequence(-1, -1));
}

Routine mbView_SelectAdv::openingSequence(int chapter, int order) {
    auto self = std::static_pointer_cast<mbView_SelectAdv>(shared_from_this());
    while (self->m_isWaitOpen) co_await nextFrame();
    GameObject* point = self->getStageObj(chapter, order);
    // An active point is already on show, so there is nothing to open and the session keeps the
    // played stage.
    if (!point || point->activeSelf()) co_return;
    auto icon = point->getComponentInChildren<mbUI_AdventureStageIcon>(true);
    if (!icon) co_return;
    auto& session = cGlobalValue::instance();
    const int fromChapter = session.playChapter();
    const int fromOrder = session.playOrder();
    session.setPlayChapter(chapter);
    session.setPlayOrder(order);

    const float y = pointY(*point);
    const float h = self->mapHeight();
    ScrollRect* scroll = self->mapScroll();
    const float now = scroll ? scroll->verticalNormalizedPosition() : 0.5f;
    // Turns the scroll position into a height measured from the map's middle: 0.5 gives 0, and 1
    // on a map 1350 high gives 0.5 * 1000 = 500.
    const float view = (now - 0.5f) * (h - kOpenViewHeight);
    // Clears any earlier skip, so that only a tap during this opening can cancel its walk.
    self->m_isSkipOpenStage = false;
    if (auto* object = self->m_bgDummyButton.get()) object->setActive(true);
    if (auto* button = skipButtonOf(self->m_bgDummyButton)) {
        button->onClick().removeAllListeners();
        Ref<mbView_SelectAdv> held(self.get());
        button->onClick().addListener([held, icon, chapter, order] {
            if (auto* v = held.get()) v->OnClick_SkipDirection(icon, chapter, order);
        });
    }
    // Half the band is 175: with the view at 0, a point at 150 opens in place and one at 200 is
    // scrolled to first.
    if (std::fabs(view - y) > kOpenViewHeight / 2) {
        const float src = now;
        const float dst = self->getStagePointNormalizePosition(*point);
        for (float timer = kScrollToOpenTime; timer > 0;) {
            // The skip button already works during the scroll, so a finished icon here means the
            // opening was skipped: the map jumps to the point and no walk follows.
            if (icon->IsFinishedDirection()) {
                if (ScrollRect* s = self->mapScroll()) s->setVerticalNormalizedPosition(dst);
                // The skip put the leader on the new point already; the next walk starts from there.
                self->m_isSkipOpenStage = false;
                co_return;
            }
            timer -= gameTime().deltaTime();
            // With 0.4 of the 0.5 seconds left, f is 0.2. The clamp stops a long last frame from
            // scrolling past the target.
            const float f = std::clamp(1 - timer / kScrollToOpenTime, 0.f, 1.f);
            if (ScrollRect* s = self->mapScroll()) s->setVerticalNormalizedPosition(src + (dst - src) * f);
            co_await nextFrame();
        }
        if (ScrollRect* s = self->mapScroll()) s->setVerticalNormalizedPosition(dst);
    }
    icon->openStage();
    self->m_isOpeningStage = true;
    while (icon && !icon->IsFinishedDirection()) co_await nextFrame();
    self->m_isOpeningStage = false;
    if (auto* button = skipButtonOf(self->m_bgDummyButton)) button->onClick().removeAllListeners();
    // The starting stage saved earlier is passed because the session already names the new one.
    // After a skip during the opening, this call only clears the flag and restores scrolling.
    co_await self->walkSequence(fromChapter, fromOrder, chapter, order, false);
}

void mbView_SelectAdv::OnClick_SkipDirection(Ref<mbUI_AdventureStageIcon> stageScript, int chapter,
                                             int order) {
    if (auto* icon = stageScript.get()) icon->skipDirection();
    resetSkipButton();
    m_isSkipOpenStage = true;
    GameObject* point = getStageObj(chapter, order);
    if (auto* unit = m_unitObj.get(); unit && point) {
        // The world position is set first and the offset then added in local space, so it follows
        // the scale and rotation of the leader's parent.
        unit->transform().setPosition(point->transform().position());
        unit->transform().setLocalPosition(unit->transform().localPosition() + m_unitOffsetPos);
    }
}

// Leaves m_isSkipOpenStage alone: walkSequence is waiting on this walker, sees it finish and
// carries on to the sortie window.
void mbView_SelectAdv::OnClick_SkipDirection(Ref<mbOpenStageUnitDirection> script) {
    if (auto* walker = script.get()) walker->skipDirection();
    resetSkipButton();
}

}  // namespace Braxo::View
