// The home screen's banner carousel: pages that advance by themselves once every few seconds, by
// the arrows and by swiping, with page markers under them. With endless paging two clones of the
// first pages follow the last, so that paging right from the last page goes on smoothly.
#pragma once

#include <memory>
#include <vector>

#include "core/sound/se_id.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

namespace Braxo {
class Button;
class ScrollRect;
class Sprite;
class Animator;
}  // namespace Braxo

// A scene component whose state hangs together: m_Index, m_PerPage and m_TargetPos are only
// meaningful for the page list that initBanner built last, so a change to the banners or to Loop
// takes effect through initBanner.
class mbUI_BannerSelector final : public Braxo::Component,
                                  public Braxo::EndDragHandler,
                                  public Braxo::BeginDragHandler {
    BRAXO_OBJECT(mbUI_BannerSelector, Braxo::Component)
  public:
    // One banner with the object that is shown along with it. The full list and the page list hold
    // the same items through shared pointers, so a change made through one is seen in the other.
    struct cBannerItem {
        Braxo::Ref<Braxo::GameObject> Banner;
        Braxo::Ref<Braxo::GameObject> Connected;
        // The place in the full banner list, which differs from the page number when banners
        // before it are hidden.
        int Index = 0;
        void Destroy();
    };
    // The distance, as a share of the whole scroll range, at which easing ends and the view snaps
    // to its target.
    static constexpr float FitDelta = 0.009f;

    Braxo::Ref<Braxo::ScrollRect> BannerScroll;
    Braxo::Ref<Braxo::GameObject> BannerParent;
    // Templates that initBanner copies. An inactive template gives a banner that is kept but not
    // counted as a page.
    std::vector<Braxo::Ref<Braxo::GameObject>> BannerSrc;
    std::vector<Braxo::Ref<Braxo::GameObject>> ConnectedItem;
    Braxo::Ref<Braxo::GameObject> BannerPageItemSrc;
    Braxo::Ref<Braxo::Sprite> BannerPageItemOffImage;
    Braxo::Ref<Braxo::Sprite> BannerPageItemOnImage;
    Braxo::Ref<Braxo::Button> BannerArrowL;
    Braxo::Ref<Braxo::Button> BannerArrowR;
    // Counted in calls of ChangeBanner, not in pages or frames.
    int BannerChangeTime = 0;
    Braxo::Sys::eSeId SwipeSE{};
    std::string AnimeTrgFocus;
    std::string AnimeTrgFocusOff;
    // The wish for endless paging; m_Loop holds what is in force and stays false with fewer than
    // two pages.
    bool Loop = false;
    float Smooth = 10;

    void SetBanner(const std::vector<Braxo::Ref<Braxo::GameObject>>& banner,
                   const std::vector<Braxo::Ref<Braxo::GameObject>>* connected);
    void ClearBanner();
    void initBanner();
    void SetIndex(int idx, bool wrap, bool se);
    void AddIndex(int idx, bool wrap);
    void OnClickR();
    void OnClickL();
    void ChangeBanner();
    void UpdateIndex();
    void CheckTargetPosition();
    Braxo::Ref<Braxo::GameObject> createDummy(const Braxo::GameObject& source);
    int Index() const;
    int CurrentIndex() const { return m_Index; }
    int ActivePages() const { return m_ActivePages; }
    bool IsLooping() const { return m_Loop; }
    Braxo::Vector2 PerPage() const { return m_PerPage; }
    Braxo::Ref<Braxo::GameObject> CurrentBanner() const;

    void onBeginDrag(Braxo::PointerEventData& event) override;
    void onEndDrag(Braxo::PointerEventData& event) override;
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;

    static void describe(Braxo::Type<mbUI_BannerSelector>& type);

  private:
    bool horizontal() const;
    float position() const;
    void setPosition(float value);
    float step() const;
    void showArrow(const Braxo::Ref<Braxo::Button>& arrow, bool shown);

    std::vector<Braxo::Ref<Braxo::GameObject>> BannerPageItem;
    std::vector<std::shared_ptr<cBannerItem>> BannerItem;
    // The visible banners in order, followed by two entries that repeat the first pages.
    std::vector<std::shared_ptr<cBannerItem>> ActiveBannerItem;
    bool m_HasBanners = false;
    bool m_Loop = false;
    bool m_LockSwipeSE = false;
    std::shared_ptr<cBannerItem> m_CurrentBanner;
    // An index into ActiveBannerItem, not into BannerItem.
    int m_Index = 0;
    int m_ActivePages = 0;
    Braxo::Vector2 m_TargetPos{};
    // Where onUpdate takes the scroll view, in normalized units: m_PerPage times m_Index.
    Braxo::Vector2 m_PerPage{};
    bool m_Dragging = false;
    bool m_ForcePosUpdate = false;
    int m_InvokeCount = 0;
};
