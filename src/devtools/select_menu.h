// The lists of the developer entry menu: a menu of labelled buttons built from an array of labels,
// whose tap calls back with the item's index, and the server selector, whose tap calls back with
// a server choice.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/debug_setting.h"
#include "engine/scene/component.h"

namespace Braxo {
class Button;
class Text;
}  // namespace Braxo

namespace Braxo::Debug {

class mbSelectMenuItem final : public Component {
    BRAXO_OBJECT(mbSelectMenuItem, Component)
  public:
    Ref<Text> m_text;
    Ref<Button> m_button;
    std::function<void(int)> m_onClickCallback;
    int m_onClickArgument = 0;

    void SetText(const std::string& text);
    void SetOnClick(std::function<void(int)> callback, int argument);
    void SetInteractable(bool interactable);
    void OnClick();

    static void describe(Type<mbSelectMenuItem>& type);
};

class mbSelectMenu final : public Component {
    BRAXO_OBJECT(mbSelectMenu, Component)
  public:
    Ref<GameObject> m_item;      // template of one item
    Ref<GameObject> m_contents;  // where the items go

    // One item a label; an item whose `selectable` flag is false can't be tapped.
    void Setup(std::function<void(int)> onClickCallback, const std::vector<std::string>& items,
               const std::optional<std::vector<bool>>& selectable = std::nullopt);
    void Remove();
    void SetActive(bool active);

    static void describe(Type<mbSelectMenu>& type);
};

class mbSelectServer final : public Component {
    BRAXO_OBJECT(mbSelectServer, Component)
  public:
    using eServerIs = Sys::eServerIs;

    Ref<GameObject> m_item;
    Ref<GameObject> m_contents;
    std::optional<std::vector<eServerIs>> m_serverList;

    static const std::vector<eServerIs> s_all;
    static const std::vector<eServerIs> s_test;
    static const std::vector<eServerIs> s_rom;

    // One item a server of the chosen list; the callback gets the server's value (9: cancel).
    void Setup(std::function<void(int)> onClickCallback);
    void Remove();
    void SetActive(bool active);
    static std::string labelOf(int server);

    static void describe(Type<mbSelectServer>& type);
};

// The names of the developer scenes that the boot scene's scene list offers.
struct soAllSceneList {
    std::vector<std::string> list;
    static void describe(Type<soAllSceneList>& type);
};
struct soAllStageList {
    std::vector<std::string> list;
    static void describe(Type<soAllStageList>& type);
};
struct soTestStageList {
    std::vector<std::string> stageName;
    std::vector<int64_t> stageId;
    static void describe(Type<soTestStageList>& type);
};

}  // namespace Braxo::Debug
