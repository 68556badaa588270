// One home banner: its picture from the banner atlas, and a tap that hands the banner to the
// screen that made it.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "server/records/home_records.h"

namespace Braxo {
class Picture;
}

namespace Braxo::UI {

class mbUI_HomeBannerItem final : public Component {
    BRAXO_OBJECT(mbUI_HomeBannerItem, Component)
  public:
    using onpess = std::function<void(const Network::cHomeBanner&)>;

    // How long a banner waits for its picture before it shows without one, in seconds.
    static constexpr float LOAD_SECONDS = 10.0f;

    Ref<Picture> m_BannerIcon;

    void SetInfo(const Network::cHomeBanner& info, onpess callback);
    void SetInfo(const mbUI_HomeBannerItem& other) { SetInfo(other.m_Info, other.m_Press); }
    void OnPress();
    bool IsOK() const { return m_IsOK; }
    const Network::cHomeBanner& Info() const { return m_Info; }

    static void describe(Type<mbUI_HomeBannerItem>& type);

  private:
    Routine Load();

    Network::cHomeBanner m_Info;
    onpess m_Press;
    bool m_IsOK = false;
};

}  // namespace Braxo::UI
