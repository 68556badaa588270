#include "screens/units/sprite_list.h"

#include "content/icon_classes.h"
#include "content/localize.h"
#include "engine/base/format.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "screens/units/view_unit.h"
#include "server/records/item_records.h"
#include "server/records/sprite_records.h"

namespace Braxo::UI {

void mbUI_SpriteList::describe(Type<mbUI_SpriteList>& type) {
    type.link("m_RecipeText", &mbUI_SpriteList::m_RecipeText);
    type.link("m_OwnedText", &mbUI_SpriteList::m_OwnedText);
    type.link("m_SourceIcon", &mbUI_SpriteList::m_SourceIcon);
    type.link("m_ResultIcon", &mbUI_SpriteList::m_ResultIcon);
    type.method("OnClick_Select", &mbUI_SpriteList::OnClick_Select);
}

void mbUI_SpriteList::SetRuneCompose(std::shared_ptr<Network::cRuneComposeList> list,
                                     std::shared_ptr<Network::cItemInfoList> items, bool isInit) {
    m_List = std::move(list);
    m_Items = std::move(items);
    int count = m_List ? static_cast<int>(m_List->compose_list.size()) : 0;
    if (isInit || m_Selected >= count) m_Selected = count > 0 ? 0 : -1;
    show();
}

std::shared_ptr<Network::cRuneComposeInfo> mbUI_SpriteList::GetRuneComposeInfo() const {
    if (!m_List || m_Selected < 0 || m_Selected >= static_cast<int>(m_List->compose_list.size()))
        return nullptr;
    return std::make_shared<Network::cRuneComposeInfo>(m_List->compose_list[static_cast<size_t>(m_Selected)]);
}

void mbUI_SpriteList::ClearRuneCompose() {
    m_List = nullptr;
    m_Selected = -1;
    show();
}

void mbUI_SpriteList::OnClick_Select(int step) {
    int count = m_List ? static_cast<int>(m_List->compose_list.size()) : 0;
    if (count == 0) return;
    m_Selected = ((m_Selected + step) % count + count) % count;
    show();
}

void mbUI_SpriteList::show() {
    auto recipe = GetRuneComposeInfo();
    auto name = [](int64_t id) { return GM::cLocalize::Get(format("ConsumeItemName_{0:D4}", id)); };
    if (auto* text = m_RecipeText.get())
        text->setText(recipe ? format(GM::cLocalize::Get("Unit_RuneComposeRecipe"), name(recipe->source_item),
                                      recipe->source_count, name(recipe->result_item))
                             : GM::cLocalize::Get("Unit_RuneComposeNone"));
    if (auto* text = m_OwnedText.get())
        text->setText(recipe ? format(GM::cLocalize::Get("Unit_RuneComposeOwned"),
                                      View::mbView_Unit::ItemCountIn(m_Items.get(), recipe->source_item),
                                      View::mbView_Unit::ItemCountIn(m_Items.get(), recipe->result_item))
                             : std::string());
    auto icon = [](const Ref<Picture>& image, int64_t id) {
        if (auto* p = image.get()) {
            p->gameObject().setActive(id > 0);
            p->setMaterial(Common::cConsumeItemIcon::GetMaterial(static_cast<int>(id)));
            p->setSprite(Common::cConsumeItemIcon::GetSprite(static_cast<int>(id)));
        }
    };
    icon(m_SourceIcon, recipe ? recipe->source_item : 0);
    icon(m_ResultIcon, recipe ? recipe->result_item : 0);
}

}  // namespace Braxo::UI
