/*
 * Lists what a gacha can give, one panel per gacha id, with the chance of each rarity group. Open
 * brings up the window and passes the id to Init, which copies the panel template for the ids it
 * covers and gives the panel its id. The panel's setup sorts the prizes by rarity, lets Rates turn
 * the configured probabilities into percentages over the filled groups, and prints a name line per
 * prize. Catalogue and prizes belong to cGachaManager and are only read here, so they must be
 * loaded beforehand.
 */
#include "screens/gacha/gacha_windows.h"

#include <algorithm>

#include "battle/effects/material_color.h"
#include "content/icon_classes.h"
#include "content/icon_manager.h"
#include "content/localize.h"
#include "core/debug.h"
#include "core/game_manager.h"
#include "core/sound/se.h"
#include "core/sound/voice.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/picture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/view_base.h"
#include "framework/view_direction.h"
#include "framework/window_controller.h"
#include "screens/gacha/gacha_detail_link.h"
#include "screens/gacha/gacha_manager.h"
#include "screens/gacha/gacha_widgets.h"
#include "screens/gacha/gacha_window_kit.h"
#include "screens/title_home/home_unit_image.h"
#include "server/global_value.h"
#include "server/user_records.h"

namespace Braxo::View {

using GM::cLocalize;
using GM::eGachaType;

// ---- prize list

void mbWindow_GachaUnitList::describe(Type<mbWindow_GachaUnitList>& type) {
    type.link("Title", &mbWindow_GachaUnitList::Title).required();
    type.link("SubTitle", &mbWindow_GachaUnitList::SubTitle);
    type.link("TextUpdate", &mbWindow_GachaUnitList::TextUpdate).required();
    type.link("Template", &mbWindow_GachaUnitList::Template).required();
    type.link("Parent", &mbWindow_GachaUnitList::Parent).required();
    type.method("OnClose", &mbWindow_GachaUnitList::OnClose);
}

Ref<mbWindow_GachaUnitList> mbWindow_GachaUnitList::Open(Ref<mbView_Base> view, int id) {
    // A null result means that no list window came up. The returned Ref also tells the caller when
    // the window is gone, as it then turns null.
    if (!view) return {};
    view->OpenWin("GachaUnitList", {});
    Ref<GameObject> window = GachaWindowKit::currentWindow();
    Ref<mbWindow_GachaUnitList> list = window ? window->getComponent<mbWindow_GachaUnitList>() : nullptr;
    if (auto* l = list.get()) l->Init(id);
    return list;
}

void mbWindow_GachaUnitList::Init(int baseid) {
    auto manager = cGachaManager::instance();
    // Negative ids become 0 and ids above TICKETGACHABASE are pulled down to it, so anything past
    // the base opens the ticket list.
    uint32_t base = baseid < 0 ? 0u : static_cast<uint32_t>(baseid);
    if (base > cGachaManager::TICKETGACHABASE) base = cGachaManager::TICKETGACHABASE;
    // Starts at the lowest date so that any real one replaces it. The window shows the newest date
    // over all its panels: with 3 May in one and 9 May in another, it is 9 May.
    DateTime latest = DateTime::minValue();
    std::vector<uint32_t> ids;
    // The ticket page stands for four gachas and gets a panel for each; any other id gets a single
    // panel.
    if (base == cGachaManager::TICKETGACHABASE)
        ids = {4001, 4002, 4003, 4004};
    else
        ids = {base};
    const auto& prizes = manager->GachaListbyID();
    for (uint32_t id : ids) {
        auto found = prizes.find(id);
        // A gacha without prizes ends the list before its panel is made; the title and the date
        // then keep what the template shows.
        if (found == prizes.end()) return;
        if (!Template || !Parent) break;
        Ref<GameObject> copy = instantiate(*Template, &Parent->transform());
        copy->setActive(true);
        if (auto panel = copy->getComponentInChildren<mbUI_GachaUnitList>(true)) panel->setGachaID(id);
        for (const auto& item : found->second)
            if (item.gacha_id == id) latest = std::max(latest, item.ModifyDate());
    }
    GachaWindowKit::setText(
        TextUpdate, format(cLocalize::Get("GachaUnitListDate"), latest.year(), latest.month(), latest.day()));
    GachaWindowKit::setText(Title,
                            format(cLocalize::Get("GachaUnitListTitle"), Network::cGachaInfo::GetName(base)));
}

void mbWindow_GachaUnitList::onUpdate() {
    if (Input::backDown()) OnClose();
}

void mbWindow_GachaUnitList::OnClose() {
    GachaWindowKit::closeWindow(*this, m_Closing);
}

void mbUI_GachaUnitList::describe(Type<mbUI_GachaUnitList>& type) {
    type.link("SubTitle", &mbUI_GachaUnitList::SubTitle);
    type.link("RarityStar", &mbUI_GachaUnitList::RarityStar).required();
    type.link("RarityRate", &mbUI_GachaUnitList::RarityRate).required();
    type.field("RarityStars", &mbUI_GachaUnitList::RarityStars);
    type.field("RarityStarParents", &mbUI_GachaUnitList::RarityStarParents);
    type.link("NameBase", &mbUI_GachaUnitList::NameBase).required();
    type.link("ExplanationTitle", &mbUI_GachaUnitList::ExplanationTitle);
    type.link("Explanation", &mbUI_GachaUnitList::Explanation);
}

void mbUI_GachaUnitList::setGachaID(uint32_t id) {
    // Stored first, because setup takes the id from the member.
    m_GachaID = id;
    setup();
}

std::array<float, mbUI_GachaUnitList::TYPECOUNT> mbUI_GachaUnitList::Rates(
    const Network::cGachaInfo& info, const std::array<bool, TYPECOUNT>& filled) {
    std::array<float, TYPECOUNT> rates{};
    const float probability[RARECOUNT] = {info.rarity_probability_1, info.rarity_probability_2,
                                          info.rarity_probability_3, info.rarity_probability_4,
                                          info.rarity_probability_5, info.rarity_probability_6,
                                          info.rarity_probability_7};
    float total = 0;
    // A group without prizes takes no share, even if a probability is configured for it.
    for (int r = 0; r < RARECOUNT; ++r)
        if (probability[r] > 0 && filled[static_cast<size_t>(r)]) {
            rates[static_cast<size_t>(r)] = probability[r];
            total += probability[r];
        }
    // Outside ticket gachas, whatever is missing to 100 goes to the items, if there are any. With
    // 60, 30 and 5 on filled rarity groups the total is 95, and the items get 5.
    if (info.gacha_type != eGachaType::Ticket) {
        float p = 100 - total;
        if (p > 0 && filled[ITMIDX]) {
            rates[ITMIDX] = p;
            total += p;
        }
    }
    // Rescales the shares to a sum of 100, needed when nothing took up the rest: the same 60, 30
    // and 5 without items become about 63.2, 31.6 and 5.3. A total of 0 leaves every rate at 0 and
    // avoids the division.
    if (total > 0)
        for (float& rate : rates) rate = rate / total * 100;
    return rates;
}

void mbUI_GachaUnitList::setup() {
    // Emptied before the checks below, so a panel that returns early shows no stars or rates from
    // another gacha.
    for (auto& group : m_List) group.clear();
    GachaWindowKit::setText(RarityStar, "");
    GachaWindowKit::setText(RarityRate, "");
    auto manager = cGachaManager::instance();
    const auto* catalogue = manager->GachaInfoList();
    if (!catalogue) return;
    const Network::cGachaInfo* info = nullptr;
    for (const auto& entry : *catalogue)
        if (entry.gacha_id == m_GachaID) {
            info = &entry;
            break;
        }
    if (!info || info->gacha_type == eGachaType::None) return;
    auto found = manager->GachaListbyID().find(m_GachaID);
    if (found == manager->GachaListbyID().end()) return;
    // Has to come before the sorting, since it empties m_List along with the old lines.
    Clean();
    for (const auto& prize : found->second) {
        const auto& level1 = prize.unit_param.unit_level1_param;
        // Rarity 5 goes to group 4, and so on. Everything that is no unit, has no level 1 data or
        // has a rarity out of range ends up in the item group.
        int rarity = level1 ? static_cast<int>(level1->rarity) : 0;
        if (prize.category == GM::eItemCategory::Unit && level1 && rarity >= 1 && rarity <= RARECOUNT)
            m_List[static_cast<size_t>(rarity - 1)].push_back(prize);
        else
            m_List[ITMIDX].push_back(prize);
    }
    std::array<bool, TYPECOUNT> filled{};
    for (size_t j = 0; j < TYPECOUNT; ++j) filled[j] = !m_List[j].empty();
    std::array<float, TYPECOUNT> rates = Rates(*info, filled);
    std::vector<std::string> stars, rateLines;
    const std::string rateFormat = cLocalize::Get("Gacha_RateLine");
    // Runs from the highest rarity down, so the best group is printed first. Stars and rates are
    // pushed in pairs, which keeps row n of one text beside row n of the other; group 4 gives five
    // stars.
    for (int j = RARECOUNT - 1; j >= 0; --j) {
        size_t g = static_cast<size_t>(j);
        if (!m_List[g].empty()) {
            makeLines(j);
            std::string line;
            for (int k = 0; k <= j; ++k) line += "★";
            stars.push_back(line);
            rateLines.push_back(format(rateFormat, rates[g]));
        }
        // Must follow makeLines, which fills m_Unit: a block is shown only if lines were really
        // made for it.
        if (g < RarityStars.size())
            if (auto* block = RarityStars[g].get()) block->setActive(!m_Unit[g].empty());
    }
    if (!m_List[ITMIDX].empty()) {
        makeLines(ITMIDX);
        stars.push_back(cLocalize::Get("Gacha_ItemLine"));
        rateLines.push_back(format(rateFormat, rates[ITMIDX]));
    }
    if (static_cast<size_t>(ITMIDX) < RarityStars.size())
        if (auto* block = RarityStars[ITMIDX].get()) block->setActive(!m_Unit[ITMIDX].empty());
    GachaWindowKit::setText(RarityStar, join(stars, "\n"));
    GachaWindowKit::setText(RarityRate, join(rateLines, "\n"));
    const char* subKey =
        cGachaManager::IsTicket(m_GachaID) ? "GachaUnitListSubTitleTicket" : "GachaUnitListSubTitle";
    GachaWindowKit::setText(SubTitle, format(cLocalize::Get(subKey), info->Name()));
    if (ExplanationTitle && Explanation) {
        std::string titleKey = format("GachaUnitListExplanationTitle_{0:D4}", m_GachaID);
        std::string textKey = format("GachaUnitListExplanation_{0:D4}", m_GachaID);
        std::string title = cLocalize::Get(titleKey), text = cLocalize::Get(textKey);
        // A text equal to its own key counts as missing. The id is padded to four digits, so 12
        // looks up a key ending in 0012. Title and text appear together or not at all.
        bool both = title != titleKey && text != textKey;
        if (both) {
            ExplanationTitle->setText(title);
            Explanation->setText(text);
        }
        ExplanationTitle->gameObject().setActive(both);
        Explanation->gameObject().setActive(both);
    }
}

void mbUI_GachaUnitList::makeLines(int group) {
    size_t g = static_cast<size_t>(group);
    // A group without a parent object gets no lines, and setup then hides its block.
    if (!NameBase || g >= RarityStarParents.size() || !RarityStarParents[g]) return;
    for (const auto& prize : m_List[g]) {
        Ref<GameObject> line = instantiate(*NameBase, &RarityStarParents[g]->transform());
        line->setActive(true);
        if (auto text = line->getComponentInChildren<Text>(true)) {
            if (prize.category == GM::eItemCategory::Unit)
                text->setText(cLocalize::GetLongName(static_cast<GM::eUnitId>(prize.item_id)));
            else
                text->setText(cLocalize::GetItemName(prize.category, prize.item_id));
        }
        // Remembered so that Clean can destroy the line when the panel is set up again.
        m_Unit[g].push_back(line);
    }
}

void mbUI_GachaUnitList::Clean() {
    for (size_t g = 0; g < TYPECOUNT; ++g) {
        m_List[g].clear();
        for (auto& line : m_Unit[g]) destroy(line);
        m_Unit[g].clear();
    }
}

}  // namespace Braxo::View
