// The party editor's unit models: the first load of every party's models, single loads of a unit
// put into a slot, and party loads after a save while switching; each finished model goes where
// its unit stands at that moment, or is destroyed.
#include <algorithm>
#include <memory>

#include "engine/scene/game_object.h"
#include "screens/units/party_scroll.h"
#include "screens/units/unit_model_loader.h"
#include "screens/units/view_party_formation.h"
#include "server/global_value.h"
#include "server/records/unit_records.h"

namespace Braxo::View {

namespace {

// A party index outside the list gives -1, which callers treat like an empty slot. The slot number
// isn't checked here, so callers keep it within 0 to 3.
int64_t savedSlot(const Network::cPartyList& list, int party, int slot) {
    if (party < 0 || party >= static_cast<int>(list.party_list.size())) return -1;
    return list.party_list[static_cast<size_t>(party)].GetUnitId(slot);
}

}  // namespace

Ref<GameObject> mbView_PartyFormation::Get3dUnit(GameObject* parent) {
    return cUnitModelLoader::Find(parent);
}

// A party is in this list from the start of its LoadOneParty3D load until its models are placed.
// AllLoadedAction uses that to leave such a party's slots to the newer load.
bool mbView_PartyFormation::IsUpdateParty(int partyId) const {
    return std::find(m_UpdatePartyIdList.begin(), m_UpdatePartyIdList.end(), partyId) !=
           m_UpdatePartyIdList.end();
}

Ref<GameObject> mbView_PartyFormation::Create3D(Ref<GameObject> chara, GameObject& parent) {
    return cUnitModelLoader::Stage(std::move(chara), parent, m_UnitScale);
}

void mbView_PartyFormation::destroyModelOn(GameObject* holder) {
    cUnitModelLoader::DestroyOn(holder);
}

// Moves a model under a holder and sets its local position there. With turn false the model keeps
// the local rotation it already has, as when it passes between cards and drag holders.
void mbView_PartyFormation::placeModel(GameObject& model, GameObject& holder, Vector3 position, bool turn) {
    model.transform().setParent(&holder.transform(), false);
    model.transform().setLocalPosition(position);
    if (turn) model.transform().setLocalEulerAngles({0, 180, 0});
}

// One model: its bundle downloaded (one at a time through the registry), then made under `parent`.
Routine mbView_PartyFormation::makeModel(int64_t unitId, Ref<GameObject> parent,
                                         std::shared_ptr<Ref<GameObject>> made) {
    co_await cUnitModelLoader::Load(unitId, made);
    // The finished model is handed back through `made`, which the caller shares, since the routine
    // returns no value. If the parent is gone by now, the model is left as loaded and not staged.
    if (auto* holder = parent.get()) *made = Create3D(*made, *holder);
}

Routine mbView_PartyFormation::LoadAll3D() {
    auto self = std::static_pointer_cast<mbView_PartyFormation>(shared_from_this());
    while (self->isRunDirection()) co_await nextFrame();
    // The pointer is copied, so the loop and the later comparison in AllLoadedAction use the same
    // list even if the global one is replaced during the load.
    auto loadList = Sys::cGlobalValue::instance().partyList;
    if (!loadList || !self->m_3DCharaContent) co_return;
    self->m_RelocationList.clear();
    for (size_t i = 0; i < loadList->party_list.size(); ++i)
        for (int j = 0; j < 4; ++j) {
            int64_t id = loadList->party_list[i].GetUnitId(j);
            if (id < 0) continue;
            auto made = std::make_shared<Ref<GameObject>>();
            co_await self->makeModel(id, self->m_3DCharaContent, made);
            self->m_RelocationList.emplace_back(static_cast<int>(i), id, j, *made);
        }
    // Placement waits for a running swap to end, because it reads the slot ids and fills the cards
    // that the swap is still changing.
    co_await nextFrame();
    while (self->m_IsActionReplaceUnit) co_await nextFrame();
    self->AllLoadedAction(*loadList);
}

// Places the models in two passes. The first serves units still in the slot they were loaded for,
// the second finds units that have moved within their party. What neither pass takes stays in the
// staging object and is cleared at the end.
void mbView_PartyFormation::AllLoadedAction(const Network::cPartyList& loadList) {
    if (!m_PartyList) return;
    const Vector3 p = m_UnitPosition;
    auto placeOn = [&](cRelocationUnitInfo& record, GameObject* card) {
        if (!card || !record.Unit() || Get3dUnit(card)) return;
        placeModel(*record.Unit(), *card, p, true);
    };
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) {
            int64_t saved = savedSlot(*m_PartyList, i, j);
            if (saved < 0) continue;
            auto it = std::find_if(
                m_RelocationList.begin(), m_RelocationList.end(), [&](const cRelocationUnitInfo& r) {
                    return r.GetPartyId() == i && r.GetNumber() == j && r.UnitId() == saved && r.Unit();
                });
            if (it == m_RelocationList.end()) continue;
            GameObject* card = slotCardObject(i, j);
            if (i == m_EditPartyId && !IsUpdateParty(i)) {
                // A unit the player has moved since is left for the second pass. If 11 and 22 were
                // loaded for slots 0 and 1 and the editor now holds {22, 11, 33, -1}, only 33 is
                // placed here; later 11 goes to slot 1 and 22 to slot 0.
                if (m_EditUnitId[static_cast<size_t>(j)] != saved) continue;
                if (dragHolderShown() && j == m_TargetNum) {
                    placeModel(*it->Unit(), *m_ReplaceDragUnit, dragHolderPosition(), false);
                    continue;
                }
                placeOn(*it, card);
                // Emptying the record drops it from the second pass, even when the card already
                // had a model and this one wasn't used.
                it->setUnit(nullptr);
                continue;
            }
            if (savedSlot(loadList, i, j) == saved) {
                placeOn(*it, card);
                it->setUnit(nullptr);
            } else if (IsUpdateParty(i)) {
                it->setUnit(nullptr);
            }
        }
    std::erase_if(m_RelocationList, [](const cRelocationUnitInfo& r) { return !r.Unit(); });
    for (auto& record : m_RelocationList) {
        bool edited = record.GetPartyId() == m_EditPartyId;
        for (int s = 0; s < 4; ++s) {
            int64_t here = edited ? m_EditUnitId[static_cast<size_t>(s)]
                                  : savedSlot(*m_PartyList, record.GetPartyId(), s);
            if (here != record.UnitId()) continue;
            if (edited && dragHolderShown() && s == m_TargetNum)
                placeModel(*record.Unit(), *m_ReplaceDragUnit, dragHolderPosition(), false);
            else if (auto* card = slotCardObject(record.GetPartyId(), s); card && !Get3dUnit(card))
                placeModel(*record.Unit(), *card, p, false);
            break;
        }
    }
    m_RelocationList.clear();
    cUnitModelLoader::Clear(m_3DCharaContent.get());
    auto* pager = m_SwipeScroller.get();
    if (m_IsOpenDetailWin) {
        if (pager) pager->Hide();
    } else {
        if (pager) pager->HideExcludeCenter();
        PoseAnim();
    }
}

// A model left behind by a load whose party was switched away is destroyed at once, so that it
// holds up no later load.
Routine mbView_PartyFormation::LoadOne3D(int64_t unitId, int targetNum) {
    auto self = std::static_pointer_cast<mbView_PartyFormation>(shared_from_this());
    // The party is noted before the waits, so a switch made while this load is still queued is
    // noticed too.
    int noted = self->m_EditPartyId;
    while (self->m_IsUnitLoading) co_await nextFrame();
    // Staging must be empty before a load begins, because OneLoadedAction takes its first child as
    // the model just made.
    while (self->m_Edit3DCharaContent && self->m_Edit3DCharaContent->transform().childCount() > 0)
        co_await nextFrame();
    if (!self->m_Edit3DCharaContent) co_return;
    self->m_IsUnitLoading = true;
    auto made = std::make_shared<Ref<GameObject>>();
    co_await self->makeModel(unitId, self->m_Edit3DCharaContent, made);
    self->m_IsUnitLoading = false;
    co_await nextFrame();
    if (self->m_EditPartyId == noted) {
        self->OneLoadedAction(unitId, targetNum);
    } else if (auto* model = made->get()) {
        // Detaching lowers the staging object's child count at once, and that count is what a
        // waiting LoadOne3D looks at.
        model->transform().setParent(nullptr, false);
        destroy(Ref<Object>(*made));
    }
}

void mbView_PartyFormation::OneLoadedAction(int64_t unitId, int targetNum) {
    auto* staging = m_Edit3DCharaContent.get();
    if (!staging || staging->transform().childCount() == 0) return;
    Ref<GameObject> m(&staging->transform().child(0).gameObject());
    auto drop = [&] {
        m->transform().setParent(nullptr, false);
        destroy(Ref<Object>(m));
    };
    int slot = targetNum;
    // The requested slot wins if it still holds the unit; otherwise the unit is searched for. A
    // unit loaded for slot 0 but moved to slot 2 meanwhile ends up on slot 2, and one taken out of
    // the party leaves slot at -1 and its model is dropped.
    if (slot < 0 || slot > 3 || m_EditUnitId[static_cast<size_t>(slot)] != unitId) {
        slot = -1;
        for (int s = 0; s < 4; ++s)
            if (m_EditUnitId[static_cast<size_t>(s)] == unitId) {
                slot = s;
                break;
            }
    }
    if (slot < 0) {
        drop();
        return;
    }
    GameObject* card = slotCardObject(m_EditPartyId, slot);
    GameObject* holder = card;
    Vector3 position = m_UnitPosition;
    if (dragHolderShown() && slot == m_TargetNum) {
        holder = m_ReplaceDragUnit.get();
        position = dragHolderPosition();
    }
    // A holder carries one model at most, so a late second one is dropped and not stacked on the
    // first.
    if (!holder || Get3dUnit(holder)) {
        drop();
        return;
    }
    placeModel(*m, *holder, position, true);
    if (card) cUnitModelLoader::PoseAll(*card);
}

Routine mbView_PartyFormation::LoadOneParty3D(int partyId) {
    auto self = std::static_pointer_cast<mbView_PartyFormation>(shared_from_this());
    while (!self->m_UpdatePartyIdList.empty()) co_await nextFrame();
    while (self->m_IsUnitLoading) co_await nextFrame();
    auto* staging = self->m_Edit3DCharaContent.get();
    if (!staging) co_return;
    cUnitModelLoader::Clear(staging);
    // Party loads run one at a time, since each waits for this list to be empty. The id is removed
    // only after PartyLoadedAction, so the party counts as updating until its cards are filled.
    self->m_UpdatePartyIdList.push_back(partyId);
    self->m_IsUnitLoading = true;
    // Held by reference, so each slot is read from the list that is current at that moment, and
    // the loop ends if the list goes away.
    auto& parties = Sys::cGlobalValue::instance().partyList;
    for (int i = 0; i < 4 && parties; ++i) {
        int64_t id = savedSlot(*parties, partyId, i);
        if (id < 0) continue;
        auto made = std::make_shared<Ref<GameObject>>();
        co_await self->makeModel(id, self->m_Edit3DCharaContent, made);
    }
    co_await nextFrame();
    self->m_IsUnitLoading = false;
    self->PartyLoadedAction(partyId);
    std::erase(self->m_UpdatePartyIdList, partyId);
}

void mbView_PartyFormation::PartyLoadedAction(int partyId) {
    auto* staging = m_Edit3DCharaContent.get();
    if (!staging || !m_PartyList) return;
    for (int idx = 0; idx < 4 && savedSlot(*m_PartyList, partyId, idx) >= 0; ++idx) {
        size_t count = staging->transform().childCount();
        if (count == 0) break;
        // The first child is taken every time, since placing a model removes it from staging and
        // brings up the next one.
        Ref<GameObject> m(&staging->transform().child(0).gameObject());
        GameObject* card = slotCardObject(partyId, idx);
        if (!card || Get3dUnit(card)) {
            // An unusable model goes to the back so that the next one lines up with the next slot.
            // With models A, B, C and slot 1 already filled, A goes to slot 0, B moves behind C, C
            // goes to slot 2, and B is cleared below.
            m->transform().setAsLastSibling();
            continue;
        }
        placeModel(*m, *card, m_UnitPosition, true);
        // OnClick_OutUnit hides this first child when it empties a slot, so a card that gets a
        // model has to show it again.
        if (card->transform().childCount() > 0) card->transform().child(0).gameObject().setActive(true);
    }
    cUnitModelLoader::Clear(staging);
}

}  // namespace Braxo::View
