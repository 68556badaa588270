// The follower list: a shell screen reached from the unit menu. It shows only what its template
// holds; its buttons open a follower detail window and a follower sort window and return.
#pragma once

#include "framework/view_base.h"
#include "framework/window_base.h"

namespace Braxo::View {

class mbView_FollowerList final : public mbView_Base {
    BRAXO_OBJECT(mbView_FollowerList, mbView_Base)
  public:
    static constexpr const char* WINDOW_FOLLOWER_DETAIL = "FollowerDetail";
    static constexpr const char* WINDOW_FOLLOWER_SORT = "FollowerSort";

    void OnEnter(OnEnterHandler handler) override;
    void OnLeave(OnLeaveHandler handler) override;
    void OnClick_Back();
    void OnClick_Icon();
    void OnClick_Close();
    void OnClick_Sort();
    void OnClick_Switch();

    static void describe(Type<mbView_FollowerList>& type);
};

class mbWindow_FollowerSort final : public mbWindow_Base {
    BRAXO_OBJECT(mbWindow_FollowerSort, mbWindow_Base)
  public:
    void OnClick_Sort();
    void OnClick_OK();
    void OnClick_Cancel();

    static void describe(Type<mbWindow_FollowerSort>& type);
};

}  // namespace Braxo::View
