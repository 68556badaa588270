/*
 * Builds the developer menus by cloning an item template under a contents object, one clone for
 * each label or server. Setup gives each clone its text, the callback and a number; a tap runs
 * OnClick, which passes that number to the callback. The plain menu passes the label's index, the
 * server selector the server's enum value. Remove empties the contents object, while SetActive
 * only shows or hides the menu's host object.
 */
#include "devtools/select_menu.h"

#include "content/localize.h"
#include "core/debug.h"
#include "core/support.h"
#include "core/text_util.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Braxo::Debug {
namespace {

using Sys::eServerIs;

// Returns an empty Ref when the clone can't be made, and both Setup methods then skip that item.
// Scale and rotation are reset so that the clone takes its look from the contents object, whatever
// the template had.
Ref<mbSelectMenuItem> makeItem(const Ref<GameObject>& item, const Ref<GameObject>& contents) {
    auto made = Sys::cPrefabUtil::Create(item.get(), contents.get(), true);
    if (!made) return {};
    made->transform().setLocalScale({1, 1, 1});
    made->transform().setLocalRotation(Quaternion::identity());
    return made->getComponent<mbSelectMenuItem>();
}

void destroyChildren(const Ref<GameObject>& contents) {
    if (!contents) return;
    Transform& t = contents->transform();
    // Runs from the last child to the first, so the indexes still to come stay valid even if a
    // child leaves the list at once. With three children it visits 2, 1, 0; with none, the test
    // fails before the unsigned index is used.
    for (size_t i = t.childCount(); i-- > 0;) destroy(Ref<GameObject>(&t.child(i).gameObject()));
}

}  // namespace

void mbSelectMenuItem::describe(Type<mbSelectMenuItem>& type) {
    type.field("m_text", &mbSelectMenuItem::m_text);
    type.field("m_button", &mbSelectMenuItem::m_button);
    type.method("OnClick", &mbSelectMenuItem::OnClick);
}

void mbSelectMenuItem::SetText(const std::string& text) {
    if (m_text) m_text->setText(text);
}

// Replaces the earlier callback and number together, so an item has one receiver at a time.
void mbSelectMenuItem::SetOnClick(std::function<void(int)> callback, int argument) {
    m_onClickCallback = std::move(callback);
    m_onClickArgument = argument;
}

void mbSelectMenuItem::SetInteractable(bool interactable) {
    if (m_button) m_button->setInteractable(interactable);
}

void mbSelectMenuItem::OnClick() {
    Sys::cDebug::Log("mbSelectMenuItem.OnClick()");
    if (m_onClickCallback) m_onClickCallback(m_onClickArgument);
}

void mbSelectMenu::describe(Type<mbSelectMenu>& type) {
    type.field("m_item", &mbSelectMenu::m_item);
    type.field("m_contents", &mbSelectMenu::m_contents);
}

// Clears the old items first, so it can be called again with new labels. An item that can't be
// made doesn't shift the others: each keeps the index of its label. Flags may be fewer than
// labels, and an item without a flag stays tappable: three labels with {true, false} disable only
// item 1.
void mbSelectMenu::Setup(std::function<void(int)> onClickCallback, const std::vector<std::string>& items,
                         const std::optional<std::vector<bool>>& selectable) {
    Sys::cDebug::Log(Sys::cDump::ToString(&items));
    Remove();
    for (size_t i = 0; i < items.size(); ++i) {
        auto item = makeItem(m_item, m_contents);
        if (!item) continue;
        item->SetText(items[i]);
        item->SetOnClick(onClickCallback, static_cast<int>(i));
        if (selectable && i < selectable->size() && !(*selectable)[i]) item->SetInteractable(false);
    }
}

// Destroys every child of m_contents, not just the items from Setup, so nothing permanent should
// be placed under it.
void mbSelectMenu::Remove() {
    destroyChildren(m_contents);
}

// The items are kept while hidden, so showing the menu again needs no new Setup.
void mbSelectMenu::SetActive(bool active) {
    if (auto host = object()) host->setActive(active);
}

// The order here is the order of the buttons. Max is no server: it stands for the cancel entry,
// which is why each list holds it.
const std::vector<Sys::eServerIs> mbSelectServer::s_all = {
    eServerIs::BAL,    eServerIs::MEL,    eServerIs::SOL, eServerIs::AWS,
    eServerIs::EXAMIN, eServerIs::PREPRO, eServerIs::Max, eServerIs::PRODUCT};
const std::vector<Sys::eServerIs> mbSelectServer::s_test = {eServerIs::BAL, eServerIs::MEL, eServerIs::SOL,
                                                            eServerIs::AWS, eServerIs::Max};
const std::vector<Sys::eServerIs> mbSelectServer::s_rom = {eServerIs::EXAMIN, eServerIs::PREPRO,
                                                           eServerIs::Max};

void mbSelectServer::describe(Type<mbSelectServer>& type) {
    type.field("m_item", &mbSelectServer::m_item);
    type.field("m_contents", &mbSelectServer::m_contents);
}

std::string mbSelectServer::labelOf(int server) {
    // Tested before the name lookup, so that Max gets the cancel text instead of its enum name.
    if (server >= static_cast<int>(eServerIs::Max)) return GM::cLocalize::Get("DevTools_Cancel");
    const std::string name = enumName(static_cast<eServerIs>(server));
    switch (static_cast<eServerIs>(server)) {
        case eServerIs::LOCAL:
            return format(GM::cLocalize::Get("DevTools_ServerNotOnDevice"), name);
        case eServerIs::BAL:
        case eServerIs::MEL:
            return format(GM::cLocalize::Get("DevTools_ServerInHouse"), name);
        case eServerIs::SOL:
            return format(GM::cLocalize::Get("DevTools_ServerOutside"), name);
        default:
            return name;
    }
}

// The first call picks the short list for the build; once m_serverList is set, later calls offer
// s_all. Remove doesn't reset that choice. Unlike mbSelectMenu::Setup, this one doesn't clear the
// contents, so call Remove before showing the list again, or the new items join the old ones.
void mbSelectServer::Setup(std::function<void(int)> onClickCallback) {
    const bool again = m_serverList.has_value();
    if (again) {
        m_serverList = s_all;
    } else {
        // A build whose application identifier names "Rom" offers the review servers.
        const bool rom = Sys::CSHelper::PackageName().find("Rom") != std::string::npos;
        // The search minds upper and lower case: an identifier with only "rom" in it gets s_test.
        m_serverList = rom ? s_rom : s_test;
    }
    for (eServerIs server : *m_serverList) {
        auto item = makeItem(m_item, m_contents);
        if (!item) continue;
        // The callback gets the enum value and not the place in the list, so it means the same
        // server whichever list is shown.
        const int value = static_cast<int>(server);
        item->SetText(labelOf(value));
        item->SetOnClick(onClickCallback, value);
        if (server == eServerIs::LOCAL) item->SetInteractable(false);
    }
}

void mbSelectServer::Remove() {
    destroyChildren(m_contents);
}

void mbSelectServer::SetActive(bool active) {
    if (auto host = object()) host->setActive(active);
}

// The three list types from here on are plain structs, not components; describe, which ties each
// field to its name, is their only function.
void soAllSceneList::describe(Type<soAllSceneList>& type) {
    type.field("list", &soAllSceneList::list);
}

void soAllStageList::describe(Type<soAllStageList>& type) {
    type.field("list", &soAllStageList::list);
}

void soTestStageList::describe(Type<soTestStageList>& type) {
    type.field("stageName", &soTestStageList::stageName);
    type.field("stageId", &soTestStageList::stageId);
}

}  // namespace Braxo::Debug
