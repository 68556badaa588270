/*
 * Shows one banner: SetInfo stores the banner and its tap callback and starts Load, which waits
 * for the picture and then raises m_IsOK, while OnPress hands the stored banner to the callback.
 */
#include "screens/title_home/home_banner_item.h"

#include "content/icon_classes.h"
#include "engine/ui/picture.h"

namespace Braxo::UI {

void mbUI_HomeBannerItem::describe(Type<mbUI_HomeBannerItem>& type) {
    type.link("m_BannerIcon", &mbUI_HomeBannerItem::m_BannerIcon);
    type.method("OnPress", &mbUI_HomeBannerItem::OnPress);
}

void mbUI_HomeBannerItem::SetInfo(const Network::cHomeBanner& info, onpess callback) {
    m_IsOK = false;
    gameObject().setActive(true);
    if (auto* icon = m_BannerIcon.get()) icon->setEnabled(false);
    m_Info = info;
    m_Press = std::move(callback);
    startRoutine(Load());
}

Routine mbUI_HomeBannerItem::Load() {
    int64_t id = m_Info.banner_id;
    Common::cHomeBanner::Download(id);
    float waited = 0;
    // A banner whose picture never arrives still takes its place, empty, so that the carousel
    // is not held up for the visit.
    while (!Common::cHomeBanner::IsDownloaded(id) && waited < LOAD_SECONDS) {
        co_await nextFrame();
        // Time is counted in frames of a sixtieth of a second, so a LOAD_SECONDS of 10 means about
        // 600 frames whatever the real frame rate.
        waited += 1.0f / 60.0f;
    }
    // After a timeout the picture stays disabled, as SetInfo left it, yet m_IsOK still rises
    // below.
    if (auto* icon = m_BannerIcon.get(); icon && Common::cHomeBanner::IsDownloaded(id)) {
        icon->setMaterial(Common::cHomeBanner::GetBannerMaterial(id));
        icon->setSprite(Common::cHomeBanner::GetBannerSprite(id));
        icon->setEnabled(true);
    }
    m_IsOK = true;
}

void mbUI_HomeBannerItem::OnPress() {
    if (m_Press) m_Press(m_Info);
}

}  // namespace Braxo::UI
