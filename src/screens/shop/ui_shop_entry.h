// One entry button of the shop screen: the shop's picture, hidden while the shop is closed or
// switched off, the time left of a time-limited shop, up to three badges of the shop's first
// product and, on the gem shop's button, a mark when the paid shop changed since the last visit.
// The tap itself is bound in the template to the screen's entry handler.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/gm_enums.h"
#include "engine/scene/component.h"

namespace Braxo {
class Picture;
class Text;
}  // namespace Braxo

namespace Braxo::Network {
struct cShopInfo;
}

namespace Braxo::UI {

class mbUI_ShopEntry final : public Component {
    BRAXO_OBJECT(mbUI_ShopEntry, Component)
  public:
    static constexpr float OX = -280.0f;  // the first badge's local place
    static constexpr float OY = 50.0f;
    static constexpr float BX = 50.0f;  // the gap after a badge's text
    static constexpr int64_t YEAR_SEC = 31536000;

    // Authored.
    Ref<GameObject> m_SpecialParent;
    GM::eShop m_Shop = GM::eShop::None;
    Ref<Text> m_TimeRemain;
    Ref<GameObject> m_Body;
    Ref<GameObject> m_ShopSpecial;
    Ref<Picture> m_Banner;
    Ref<GameObject> m_ShopUpdate;

    int64_t m_TimeOld = -1;
    std::array<Ref<GameObject>, 3> m_Special;
    std::optional<std::vector<int32_t>> m_Medama;
    float m_spx = 0;

    void UpdateTime();
    void checkMedama();
    bool checkUpdateMedama(const Network::cShopInfo* inf) const;
    void checkOpen(float time);
    void clearSpecial();
    Routine setSpecial(int idx, int txid, int frameid);
    Routine setSpecialPointShop();
    Routine SetupUI();

    // Whether the button of a kind shows with that much time left, by the feature switches.
    static bool isOpen(GM::eShop shop, int64_t time);

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    static void describe(Type<mbUI_ShopEntry>& type);

  private:
    Routine tick();
    // Places a badge once its text has its width, one frame after it was written.
    Routine placeBadge(int idx, std::string text, std::string frame);
    bool m_Started = false;
    RoutineHandle m_Tick;
};

}  // namespace Braxo::UI
