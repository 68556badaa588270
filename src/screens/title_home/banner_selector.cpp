/*
 * Builds a row of banner pages under a scroll view and keeps one of them as the current page.
 * initBanner sets up the page lists and the page distance, and SetIndex then turns a wanted index
 * into a valid one. CheckTargetPosition derives the scroll target, the page markers, the connected
 * objects and the current banner from that index. onUpdate eases the scroll view to the target in
 * each frame without a drag. Arrows, timer and swipes all end in SetIndex, and initBanner has to
 * run before they have any page to move to.
 */
#include "screens/title_home/banner_selector.h"

#include <cmath>

#include "core/sound/se.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "screens/title_home/home_banner_item.h"

using namespace Braxo;

void mbUI_BannerSelector::describe(Type<mbUI_BannerSelector>& type) {
    type.link("BannerScroll", &mbUI_BannerSelector::BannerScroll);
    type.link("BannerParent", &mbUI_BannerSelector::BannerParent);
    type.field("BannerSrc", &mbUI_BannerSelector::BannerSrc);
    type.field("ConnectedItem", &mbUI_BannerSelector::ConnectedItem);
    type.link("BannerPageItemSrc", &mbUI_BannerSelector::BannerPageItemSrc);
    type.link("BannerPageItemOffImage", &mbUI_BannerSelector::BannerPageItemOffImage);
    type.link("BannerPageItemOnImage", &mbUI_BannerSelector::BannerPageItemOnImage);
    type.link("BannerArrowL", &mbUI_BannerSelector::BannerArrowL);
    type.link("BannerArrowR", &mbUI_BannerSelector::BannerArrowR);
    type.field("BannerChangeTime", &mbUI_BannerSelector::BannerChangeTime);
    type.field("SwipeSE", &mbUI_BannerSelector::SwipeSE);
    type.field("AnimeTrgFocus", &mbUI_BannerSelector::AnimeTrgFocus);
    type.field("AnimeTrgFocusOff", &mbUI_BannerSelector::AnimeTrgFocusOff);
    type.field("Loop", &mbUI_BannerSelector::Loop);
    type.field("Smooth", &mbUI_BannerSelector::Smooth);
    type.method("OnClickR", &mbUI_BannerSelector::OnClickR);
    type.method("OnClickL", &mbUI_BannerSelector::OnClickL);
}

void mbUI_BannerSelector::cBannerItem::Destroy() {
    // The banner object is destroyed, while the connected one is only let go.
    if (Banner) destroy(Banner);
    Connected = nullptr;
}

void mbUI_BannerSelector::onStart() {
    initBanner();
    repeat([this] { ChangeBanner(); }, 1.0f, 0.0f);
}

void mbUI_BannerSelector::onEnable() {
    // Setting the same index again renews the target and sends the focus triggers to the animators
    // once more, without a sound.
    if (m_ActivePages > 0) SetIndex(m_Index, false, false);
}

void mbUI_BannerSelector::SetBanner(const std::vector<Ref<GameObject>>& banner,
                                    const std::vector<Ref<GameObject>>* connected) {
    // An empty list leaves the present banners in place; ClearBanner is the way to remove them.
    if (!banner.empty()) {
        BannerItem.clear();
        for (size_t i = 0; i < banner.size(); ++i) {
            auto item = std::make_shared<cBannerItem>();
            item->Banner = banner[i];
            item->Index = static_cast<int>(i);
            BannerItem.push_back(item);
        }
        m_HasBanners = true;
        // initBanner prefers BannerSrc to BannerItem, so it has to be empty for the banners just
        // given to be used.
        BannerSrc.clear();
    }
    // A null pointer keeps the earlier connected objects, while an empty list drops them.
    if (connected) ConnectedItem = *connected;
    initBanner();
}

void mbUI_BannerSelector::ClearBanner() {
    if (auto* parent = BannerParent.get()) {
        for (Transform* child : parent->transform().children()) {
            // Inactive pictures are included, so hidden pages let go of their sprites and
            // materials as well.
            for (auto& picture : child->gameObject().getComponentsInChildren<Picture>(true)) {
                picture->setMaterial(nullptr);
                picture->setSprite(nullptr);
            }
            destroy(Ref<GameObject>(&child->gameObject()));
        }
    }
    m_Index = 0;
    m_ActivePages = 0;
    // BannerSrc is left as it is, so a later initBanner builds the pages again from it when it
    // holds any.
    BannerItem.clear();
    ActiveBannerItem.clear();
    m_HasBanners = false;
}

void mbUI_BannerSelector::initBanner() {
    m_Loop = Loop;
    auto* parent = BannerParent.get();
    if (!parent) return;
    // One flag for each entry of BannerItem, taken before the banners are switched off below,
    // since the flags decide which pages count.
    std::vector<bool> shown;
    if (!BannerSrc.empty()) {
        BannerItem.clear();
        for (size_t i = 0; i < BannerSrc.size(); ++i) {
            auto item = std::make_shared<cBannerItem>();
            item->Index = static_cast<int>(i);
            if (auto* source = BannerSrc[i].get()) {
                shown.push_back(source->activeSelf());
                item->Banner = instantiate(*source);
                if (item->Banner) item->Banner->setActive(false);
            } else {
                shown.push_back(false);
            }
            BannerItem.push_back(item);
        }
    } else if (!BannerItem.empty()) {
        for (auto& item : BannerItem) {
            auto* banner = item->Banner.get();
            shown.push_back(banner && banner->activeSelf());
            if (banner) {
                // Taken off the parent, the banner survives the clearing of the children further
                // down. It is put back once the page list stands.
                banner->transform().setParent(nullptr, false);
                banner->setActive(false);
            }
        }
    } else {
        showArrow(BannerArrowL, false);
        showArrow(BannerArrowR, false);
        return;
    }
    // Every old child goes, but the banners just taken off the parent stay.
    for (Transform* child : parent->transform().children()) destroy(Ref<GameObject>(&child->gameObject()));

    if (!BannerItem.empty()) {
        int n = 0;
        for (bool s : shown) n += s ? 1 : 0;
        m_ActivePages = n;
        for (auto& connected : ConnectedItem)
            if (auto* object = connected.get()) object->setActive(false);
        // A single page has nowhere to go, so looping and scrolling are both turned off for it.
        if (n < 2) m_Loop = false;
        if (auto* scroll = BannerScroll.get()) scroll->setEnabled(n >= 2);
        // The page list will have n + 2 entries, so an index kept from a longer list starts again
        // at 0.
        if (m_Index >= n + 2) m_Index = 0;

        ActiveBannerItem.clear();
        for (size_t i = 0; i < BannerItem.size(); ++i) {
            if (!shown[i]) continue;
            auto& item = BannerItem[i];
            // The link goes by the place in the full banner list, hidden ones included: if banner
            // 0 is hidden, the first page still takes ConnectedItem[1].
            if (static_cast<size_t>(item->Index) < ConnectedItem.size())
                item->Connected = ConnectedItem[static_cast<size_t>(item->Index)];
            ActiveBannerItem.push_back(item);
        }
        if (n > 0) {
            // Two more entries repeat the first pages, so m_Index may be n when looping. With n =
            // 3, entries 3 and 4 stand for pages 0 and 1; with n = 1 both stand for page 0.
            ActiveBannerItem.push_back(ActiveBannerItem[0]);
            ActiveBannerItem.push_back(ActiveBannerItem[n > 1 ? 1 : 0]);
        }
        for (size_t i = 0; i < BannerItem.size(); ++i) {
            if (auto* banner = BannerItem[i]->Banner.get()) {
                banner->transform().setParent(&parent->transform(), false);
                banner->setActive(shown[i]);
            }
        }
        if (m_Loop) {
            for (size_t k = 0; k < 2; ++k) {
                auto& entry = ActiveBannerItem[static_cast<size_t>(n) + k];
                if (auto* banner = entry->Banner.get()) entry->Banner = createDummy(*banner);
            }
        }
        m_PerPage = {};
        if (n > 1) {
            // The scroll range 0 to 1 spans one step fewer than there are pages. Three pages give
            // 1 / 2 = 0.5 a step, and with the two clones of a loop 1 / 4 = 0.25. A single page
            // keeps a step of zero.
            float perPage = 1.0f / static_cast<float>(n + (m_Loop ? 2 : 0) - 1);
            if (horizontal())
                m_PerPage.x = perPage;
            else
                m_PerPage.y = perPage;
        }
        if (auto* marker = BannerPageItemSrc.get(); marker && n < static_cast<int>(BannerPageItem.size())) {
            for (size_t i = 0; i < BannerPageItem.size(); ++i)
                if (auto* item = BannerPageItem[i].get()) item->setActive(static_cast<int>(i) < n);
        }
        CheckTargetPosition();
    }
    for (auto* arrow : {&BannerArrowL, &BannerArrowR}) {
        // In a loop both arrows stay on. Otherwise they start hidden, and the SetIndex call at the
        // end shows the ones that lead somewhere.
        showArrow(*arrow, m_Loop);
        if (auto* button = arrow->get()) {
            // initBanner runs again with every SetBanner, and a listener left from the last run
            // would make one tap move two pages.
            button->onClick().removeAllListeners();
            bool left = arrow == &BannerArrowL;
            button->onClick().addListener([this, left] { left ? OnClickL() : OnClickR(); });
        }
    }
    // In a loop index 0 becomes n, so the carousel opens on the entry that repeats page 0, with
    // neighbours on both sides.
    SetIndex(0, false, false);
}

// Brings the index into range and spreads the change to target, sound and animators. In a loop the
// result lies in 1 to n; otherwise it lies in 0 to n - 1, either clamped or, with `wrap`, carried
// round.
void mbUI_BannerSelector::SetIndex(int idx, bool wrap, bool se) {
    int n = m_ActivePages;
    if (n < 1) {
        m_Index = 0;
        return;
    }
    if (wrap || m_Loop) {
        while (idx <= 0) {
            idx += n;
            // The scroll position jumps by n whole pages along with the index, onto a page that
            // looks the same. With n = 3 and a step of 0.25, going left from index 1 asks for 0
            // and gets 3; the position moves from 0.25 to 1.0, the second clone, and then eases
            // back to 0.75.
            if (m_Loop) setPosition(position() + static_cast<float>(n) * step());
        }
        while (idx > n) {
            idx -= n;
            // The same jump the other way: going right from index 3 asks for 4 and gets 1, and the
            // position falls from 0.75 to 0, from where it eases to 0.25.
            if (m_Loop) setPosition(position() - static_cast<float>(n) * step());
        }
        // Without a loop the page after the last one arrives here as n and becomes 0. The position
        // is not shifted, so the view slides back across the pages.
        if (!m_Loop) idx %= n;
    } else {
        idx = std::clamp(idx, 0, n - 1);
    }
    bool changed = idx != m_Index;
    m_Index = idx;
    CheckTargetPosition();
    // The lock is set while arrows, AddIndex and the timer change the page, so the sound is left
    // for the end of a swipe.
    if (changed && SwipeSE != Sys::eSeId{} && !m_LockSwipeSE && se) Sys::cSe::PlayOneShot(SwipeSE);
    for (size_t i = 0; i < ActiveBannerItem.size(); ++i) {
        auto* banner = ActiveBannerItem[i]->Banner.get();
        if (!banner) continue;
        auto animator = banner->getComponentInChildren<Animator>();
        if (!animator) continue;
        // Taking both sides modulo n gives a repeated entry the same trigger as its page: with n =
        // 3 and index 3, entries 0 and 3 have the focus.
        bool focus = m_Index % n == static_cast<int>(i) % n;
        const std::string& trigger = focus ? AnimeTrgFocus : AnimeTrgFocusOff;
        if (!trigger.empty()) animator->setTrigger(trigger);
    }
}

void mbUI_BannerSelector::AddIndex(int idx, bool wrap) {
    m_LockSwipeSE = true;
    if (m_ActivePages > 0) {
        // The count starts over, so the timer does not turn the page again right after the player
        // did.
        m_InvokeCount = 0;
        if (idx != 0) {
            SetIndex(m_Index + idx, wrap, true);
            m_LockSwipeSE = false;
        }
    }
}

void mbUI_BannerSelector::OnClickR() {
    m_LockSwipeSE = true;
    if (m_ActivePages > 0) {
        m_InvokeCount = 0;
        SetIndex(m_Index + 1, false, true);
        m_LockSwipeSE = false;
    }
}

void mbUI_BannerSelector::OnClickL() {
    m_LockSwipeSE = true;
    if (m_ActivePages > 0) {
        m_InvokeCount = 0;
        SetIndex(m_Index - 1, false, true);
        m_LockSwipeSE = false;
    }
}

void mbUI_BannerSelector::ChangeBanner() {
    // The count stands still while the carousel is hidden or dragged, and a BannerChangeTime below
    // 1 turns automatic paging off.
    if (!gameObject().activeInHierarchy() || BannerChangeTime < 1 || m_Dragging) return;
    // With BannerChangeTime = 5, four calls only count and the fifth turns the page.
    if (++m_InvokeCount < BannerChangeTime) return;
    m_LockSwipeSE = true;
    if (m_ActivePages > 0) {
        m_InvokeCount = 0;
        // Wrapping takes the last page on to the first even when the carousel does not loop.
        SetIndex(m_Index + 1, true, true);
    }
    m_LockSwipeSE = false;
}

void mbUI_BannerSelector::UpdateIndex() {
    if (m_ActivePages > 1 && step() > 0) {
        // The nearest page wins: a position of 0.6 with a step of 0.25 is 2.4 pages, so page 2.
        int idx = static_cast<int>(std::lround(position() / step()));
        SetIndex(idx, false, true);
    }
    // With a single page SetIndex is not called above, so the target is renewed here.
    CheckTargetPosition();
}

void mbUI_BannerSelector::CheckTargetPosition() {
    if (BannerItem.empty()) return;
    int n = m_ActivePages;
    if (!m_Loop) {
        showArrow(BannerArrowR, m_Index < n - 1);
        showArrow(BannerArrowL, m_Index > 0);
    }
    if (n < 1) return;
    m_TargetPos = m_PerPage * static_cast<float>(m_Index);
    if (auto* source = BannerPageItemSrc.get()) {
        Transform* markers = source->transform().parent();
        // Everything beside the template goes before the markers are made anew, so the template's
        // parent must hold nothing but markers.
        if (markers)
            for (Transform* child : markers->children())
                if (&child->gameObject() != source) destroy(Ref<GameObject>(&child->gameObject()));
        source->setActive(false);
        BannerPageItem.assign(static_cast<size_t>(n), nullptr);
        // A single page needs no markers; the list then holds one null entry.
        if (n > 1) {
            for (int i = 0; i < n; ++i) {
                auto marker = instantiate(*source, markers);
                marker->setActive(true);
                if (auto picture = marker->getComponentInChildren<Picture>())
                    picture->setSprite(Index() == i % n ? BannerPageItemOnImage : BannerPageItemOffImage);
                BannerPageItem[static_cast<size_t>(i)] = marker;
            }
        }
    }
    if (!ConnectedItem.empty() && static_cast<size_t>(m_Index) < ActiveBannerItem.size()) {
        int current = ActiveBannerItem[static_cast<size_t>(m_Index)]->Index;
        // The first n entries cover each page once, so the repeats at the end are not needed here.
        for (int i = 0; i < n; ++i)
            if (auto* connected = ActiveBannerItem[static_cast<size_t>(i)]->Connected.get())
                connected->setActive(ActiveBannerItem[static_cast<size_t>(i)]->Index == current);
    }
    m_CurrentBanner = static_cast<size_t>(m_Index) < ActiveBannerItem.size()
                          ? ActiveBannerItem[static_cast<size_t>(m_Index)]
                          : nullptr;
}

Ref<GameObject> mbUI_BannerSelector::createDummy(const GameObject& source) {
    auto* parent = BannerParent.get();
    auto clone = instantiate(source, parent ? &parent->transform() : nullptr);
    auto original = source.getComponent<Braxo::UI::mbUI_HomeBannerItem>();
    auto copy = clone->getComponent<Braxo::UI::mbUI_HomeBannerItem>();
    // The clone takes over the banner info of its source, so that it stands for the same banner.
    if (original && copy) copy->SetInfo(*original);
    return clone;
}

int mbUI_BannerSelector::Index() const {
    // Before any page exists this gives 0, the same answer as for the first banner.
    if (static_cast<size_t>(m_Index) >= ActiveBannerItem.size()) return 0;
    return ActiveBannerItem[static_cast<size_t>(m_Index)]->Index;
}

Ref<GameObject> mbUI_BannerSelector::CurrentBanner() const {
    if (m_CurrentBanner) return m_CurrentBanner->Banner;
    if (!ActiveBannerItem.empty()) return ActiveBannerItem[0]->Banner;
    return nullptr;
}

void mbUI_BannerSelector::onBeginDrag(PointerEventData&) {
    m_Dragging = true;
    m_InvokeCount = 0;
}

void mbUI_BannerSelector::onEndDrag(PointerEventData&) {
    // The new target is chosen before the drag flag falls, so onUpdate eases to the page under the
    // finger and not back to the old one.
    UpdateIndex();
    m_Dragging = false;
}

void mbUI_BannerSelector::onUpdate() {
    auto* scroll = BannerScroll.get();
    if (scroll && !m_Dragging) {
        Vector2 now = scroll->normalizedPosition();
        if (now.x != m_TargetPos.x || now.y != m_TargetPos.y) {
            // Each frame covers a share of the way that is left: with Smooth = 10 and a frame of
            // 0.02 seconds, a fifth of it.
            float t = Smooth * Engine::current().time().deltaTime();
            Vector2 next = Vector2::lerp(now, m_TargetPos, t);
            // Easing alone would only creep closer, so a small rest is closed at once. After that
            // the comparison above holds and the scroll view is left alone.
            if (std::abs(next.x - m_TargetPos.x) < FitDelta && std::abs(next.y - m_TargetPos.y) < FitDelta)
                next = m_TargetPos;
            scroll->setNormalizedPosition(next);
        }
    }
    if (m_ForcePosUpdate) {
        m_ForcePosUpdate = false;
        CheckTargetPosition();
    }
}

bool mbUI_BannerSelector::horizontal() const {
    auto* scroll = BannerScroll.get();
    return !scroll || scroll->horizontal();
}

float mbUI_BannerSelector::step() const {
    return horizontal() ? m_PerPage.x : m_PerPage.y;
}

float mbUI_BannerSelector::position() const {
    auto* scroll = BannerScroll.get();
    // Without a scroll view the target counts as the position, so UpdateIndex stays on the current
    // page.
    if (!scroll) return horizontal() ? m_TargetPos.x : m_TargetPos.y;
    Vector2 now = scroll->normalizedPosition();
    return horizontal() ? now.x : now.y;
}

void mbUI_BannerSelector::setPosition(float value) {
    auto* scroll = BannerScroll.get();
    if (!scroll) return;
    if (horizontal())
        scroll->setHorizontalNormalizedPosition(value);
    else
        scroll->setVerticalNormalizedPosition(value);
}

void mbUI_BannerSelector::showArrow(const Ref<Button>& arrow, bool shown) {
    if (auto* button = arrow.get()) button->gameObject().setActive(shown);
}
