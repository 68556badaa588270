#include "screens/units/window_unit_detail.h"

#include "content/asset_names.h"
#include "core/global_value.h"
#include "screens/framework/back_button_manager.h"
#include "screens/framework/view_controller.h"

namespace Braxo::View {

void mbWindow_UnitDetail::SetUnit(int64_t unitId) {
    Sys::cGlobalValue::instance().testUnitId = static_cast<int>(unitId);
    if (unitId > 0) Sys::cAssetNameManager::DownloadUnitAssetBundle(static_cast<int>(unitId), false);
}

void mbWindow_UnitDetail::SetShowPartyList(const std::vector<int64_t>& unitIds, bool isOpenList) {
    m_ShowPartyList = unitIds;
    m_IsOpenList = isOpenList;
}

void mbWindow_UnitDetail::CloseUnitDetail() {
    if (auto* views = mbViewController::instance()) views->SetRendererEnable(true);
    Sys::mbBackButtonManager::enableBackButton(true);
}

}  // namespace Braxo::View
