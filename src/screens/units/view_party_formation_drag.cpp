// The party editor's rearrange mode: a slot's unit, card and model dragged onto another slot.
#include "content/icon_manager.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "framework/view_direction.h"
#include "screens/units/party_scroll.h"
#include "screens/units/unit_info.h"
#include "screens/units/unit_model_loader.h"
#include "screens/units/view_party_formation.h"
#include "server/records/unit_records.h"

namespace Braxo::View {

using Network::cUnitData;
using UI::mbUI_UnitInfo;

namespace {

// Gives the unit card on a holder's first child, the only child looked at. A missing or childless
// holder gives null, so callers test the result before they draw on it.
mbUI_UnitInfo* cardOfHolder(GameObject* holder) {
    if (!holder || holder->transform().childCount() == 0) return nullptr;
    return holder->transform().child(0).gameObject().getComponent<mbUI_UnitInfo>().get();
}

}  // namespace

// Tells whether the drag holder is on show in place of slot m_TargetNum. AllLoadedAction and
// OneLoadedAction ask this so that a model finishing in mid-drag goes to the holder and not to the
// slot's card.
bool mbView_PartyFormation::dragHolderShown() const {
    auto* holder = m_ReplaceDragUnit.get();
    return holder && holder->activeSelf();
}

// The slot buttons' group and the drag layer change places in their parent's drawing order.
void mbView_PartyFormation::exchangeButtonsAndDragLayer() {
    auto* layer = m_ReplaceContentsObj.get();
    auto* first = m_InOutBtnList.empty() ? nullptr : m_InOutBtnList.front().get();
    Transform* group = first ? first->gameObject().transform().parent() : nullptr;
    // Sibling indices can be exchanged only under one parent, so nothing moves when the two have
    // different parents.
    if (!layer || !group || group->parent() != layer->transform().parent()) return;
    // Both indices are read before either object moves, because the first move shifts the other.
    // With the group at 3 and the layer at 5, the group goes to 5, the layer slips to 4 and is
    // then set to 3. A second call restores the order.
    int layerIndex = layer->transform().siblingIndex();
    int groupIndex = group->siblingIndex();
    group->setSiblingIndex(layerIndex);
    layer->transform().setSiblingIndex(groupIndex);
}

void mbView_PartyFormation::OnClick_ChangeUnit() {
    // The mode can't be switched during a drag or a running swap, since both draw on the layer
    // that is shown and hidden here.
    if (m_IsActionReplaceUnit || m_IsDragReplaceUnit) return;
    m_ReplaceUnitFlag = !m_ReplaceUnitFlag;
    Common::cIconManager::GetOnOFFButtonBg(m_ReplaceButtonImg.get(), m_ReplaceUnitFlag);
    if (auto* text = m_ReplaceDescriptionTextObj.get()) {
        text->setActive(m_ReplaceUnitFlag);
        text->transform().setAsLastSibling();
        if (m_ReplaceUnitFlag)
            if (auto direction = text->getComponent<mbViewDirection>())
                direction->startDirection(true, false, true);
    }
    if (auto* layer = m_ReplaceContentsObj.get()) layer->setActive(m_ReplaceUnitFlag);
    if (auto* pager = m_SwipeScroller.get())
        if (auto rect = pager->gameObject().getComponent<ScrollRect>()) rect->setEnabled(!m_ReplaceUnitFlag);
}

void mbView_PartyFormation::OnBeginDragEvent(int num) {
    if (m_IsActionReplaceUnit) {
        if (auto* icon = dragIcon(num)) icon->SetTargetEnable(false);
        return;
    }
    if (m_IsDragReplaceUnit || num < 0 || num > 3) return;
    m_IsDragReplaceUnit = true;
    exchangeButtonsAndDragLayer();
    int64_t id = m_EditUnitId[static_cast<size_t>(num)];
    auto* holderCard = cardOfHolder(m_ReplaceDragUnit.get());
    if (holderCard) holderCard->gameObject().setActive(id > 0);
    m_TargetNum = num;
    if (id < 1) return;
    // The view's own list is searched first; ownedUnit is the fallback for a unit it doesn't hold.
    const cUnitData* unit = m_UnitList ? m_UnitList->getUnitInfo(id) : nullptr;
    if (!unit) unit = ownedUnit(id);
    if (holderCard && unit) showUnitOnCard(*holderCard, *unit, 8);
    auto* card = currentCard(num);
    if (card) card->SetNotUnit(true);
    if (card && m_ReplaceDragUnit)
        if (auto model = Get3dUnit(&card->gameObject())) {
            // The model itself moves, so the card is left without one. A model that is still
            // loading can't be found here; OneLoadedAction puts it on the holder later if the drag
            // is still on.
            placeModel(*model, *m_ReplaceDragUnit, dragHolderPosition(), false);
            startRoutine(WaitAnim(model));
        }
    SetUnitInOutButton(num, false);
}

// Keeps the model hidden until its parent is active in the hierarchy, then shows and poses it.
// Model and parent are looked up anew every frame, because the model may be destroyed or moved to
// another holder while this waits.
Routine mbView_PartyFormation::WaitAnim(Ref<GameObject> obj) {
    if (auto* model = obj.get()) model->setActive(false);
    while (true) {
        auto* model = obj.get();
        if (!model) co_return;
        Transform* parent = model->transform().parent();
        if (parent && parent->gameObject().activeInHierarchy()) {
            model->setActive(true);
            cUnitModelLoader::Pose(*model);
            co_return;
        }
        co_await nextFrame();
    }
}

// A drop ends in one of three ways: back to its own slot, a move into an empty slot, or a swap
// with another unit. The swap runs over several frames in ChangeUnitAction; the other two finish
// here.
void mbView_PartyFormation::OnEndDragEvent() {
    m_IsDragReplaceUnit = false;
    if (m_TargetNum < 0 || m_TargetNum > 3 || m_EditUnitId[static_cast<size_t>(m_TargetNum)] < 1 ||
        m_IsActionReplaceUnit)
        return;
    m_IsActionReplaceUnit = true;
    int t = m_TargetNum, a = m_SelectUnitArea;
    auto* from = currentCard(t);
    Ref<GameObject> dragged = Get3dUnit(m_ReplaceDragUnit.get());
    if (a < 0 || a > 3 || a == t) {
        if (from) from->SetNotUnit(false);
        if (dragged && from) {
            // WaitAnim may have hidden the model and not shown it yet, so it is switched on before
            // it goes back.
            dragged->setActive(true);
            placeModel(*dragged, from->gameObject(), m_UnitPosition, false);
        }
        PoseAnim();
        SetUnitInOutButton(t, true);
        exchangeButtonsAndDragLayer();
    } else if (m_EditUnitId[static_cast<size_t>(a)] > 0) {
        // The early return leaves m_IsActionReplaceUnit and both slot numbers set. The routine
        // still reads the slots and resets all three when it ends.
        startRoutine(ChangeUnitAction());
        return;
    } else {
        // The empty slot's id moves to the slot the unit left. With ids {11, -1, 33, -1}, t = 0
        // and a = 1, the result is {-1, 11, 33, -1}.
        std::swap(m_EditUnitId[static_cast<size_t>(t)], m_EditUnitId[static_cast<size_t>(a)]);
        SetUnitInOutButton(t, false);
        SetUnitInOutButton(a, true);
        exchangeButtonsAndDragLayer();
        auto* to = currentCard(a);
        if (to) {
            if (const cUnitData* unit = ownedUnit(m_EditUnitId[static_cast<size_t>(a)]))
                showUnitOnCard(*to, *unit, 8);
            to->SetNotUnit(false);
            if (dragged) {
                dragged->setActive(true);
                placeModel(*dragged, to->gameObject(), m_UnitPosition, false);
            }
        }
        if (from) from->SetNotUnit(true);
    }
    m_SelectUnitArea = -1;
    m_TargetNum = -1;
    m_IsActionReplaceUnit = false;
}

Routine mbView_PartyFormation::ChangeUnitAction() {
    auto self = std::static_pointer_cast<mbView_PartyFormation>(shared_from_this());
    int t = self->m_TargetNum, a = self->m_SelectUnitArea;
    // The ids are exchanged before anything is drawn, so from here on slot a belongs to the
    // dragged unit and slot t to the displaced one, and the lookups below rely on that.
    std::swap(self->m_EditUnitId[static_cast<size_t>(t)], self->m_EditUnitId[static_cast<size_t>(a)]);
    auto* from = self->currentCard(t);
    auto* to = self->currentCard(a);
    const cUnitData* draggedUnit = self->ownedUnit(self->m_EditUnitId[static_cast<size_t>(a)]);
    const cUnitData* displacedUnit = self->ownedUnit(self->m_EditUnitId[static_cast<size_t>(t)]);
    if (to && draggedUnit) {
        self->showUnitOnCard(*to, *draggedUnit, 8);
        to->SetNotUnit(false);
    }
    self->SetUnitInOutButton(a, true);
    auto* swapHolder = self->m_ReplaceActionUnit.get();
    auto* resultHolder = self->m_ReplaceResultUnit.get();
    if (swapHolder && to) {
        if (auto* card = cardOfHolder(swapHolder); card && displacedUnit)
            self->showUnitOnCard(*card, *displacedUnit, 8);
        // The holder with the displaced unit starts exactly over the target card, and the loop
        // below slides it to the slot the dragged unit came from.
        swapHolder->transform().setLocalPosition(to->transform().localPosition());
        swapHolder->setActive(true);
    }
    if (resultHolder && to) {
        resultHolder->transform().setLocalPosition({to->transform().localPosition().x, 0, 80});
        if (auto* card = cardOfHolder(resultHolder); card && draggedUnit)
            self->showUnitOnCard(*card, *draggedUnit, 8);
        resultHolder->setActive(true);
    }
    Vector3 p = self->m_UnitPosition;
    Ref<GameObject> dragged = Get3dUnit(self->m_ReplaceDragUnit.get());
    if (!dragged && from) dragged = Get3dUnit(&from->gameObject());
    if (dragged && resultHolder) {
        dragged->setActive(true);
        self->placeModel(*dragged, *resultHolder, {p.x, p.y + 205, -144}, false);
    }
    Ref<GameObject> displaced = to ? Get3dUnit(&to->gameObject()) : nullptr;
    if (displaced && swapHolder) self->placeModel(*displaced, *swapHolder, {p.x, p.y + 60, -40}, false);
    float d = (to && from) ? to->transform().localPosition().x - from->transform().localPosition().x : 0;
    // The slide takes nine equal steps, one a frame. From x = 300 to x = -150, d is 450 and step
    // 50, so nine subtractions end at -150. A negative d gives a negative step and moves the
    // holder right. With a card missing d is 0 and the loop is skipped.
    float step = d / 9;
    float remaining = std::fabs(d);
    while (remaining > 0 && step != 0) {
        if (auto* holder = self->m_ReplaceActionUnit.get()) {
            Vector3 at = holder->transform().localPosition();
            holder->transform().setLocalPosition({at.x - step, at.y, at.z});
        }
        remaining -= std::fabs(step);
        co_await nextFrame();
    }
    // Cards are looked up again, since the pointers taken before the slide may no longer hold
    // after so many frames.
    from = self->currentCard(t);
    to = self->currentCard(a);
    if (auto model = Get3dUnit(self->m_ReplaceResultUnit.get()); model && to)
        self->placeModel(*model, to->gameObject(), p, false);
    if (auto model = Get3dUnit(self->m_ReplaceActionUnit.get()); model && from)
        self->placeModel(*model, from->gameObject(), p, false);
    self->PoseAnim();
    if (from && displacedUnit) {
        self->showUnitOnCard(*from, *displacedUnit, 8);
        from->SetNotUnit(false);
    }
    self->SetUnitInOutButton(t, true);
    self->exchangeButtonsAndDragLayer();
    // Both holders are hidden only after their models have moved to the cards; a model still under
    // a holder would vanish with it.
    if (auto* h = self->m_ReplaceActionUnit.get()) h->setActive(false);
    if (auto* h = self->m_ReplaceResultUnit.get()) h->setActive(false);
    self->m_SelectUnitArea = -1;
    self->m_TargetNum = -1;
    // Clearing this flag comes last: it allows new drags and lets a waiting LoadAll3D place its
    // models.
    self->m_IsActionReplaceUnit = false;
}

}  // namespace Braxo::View
