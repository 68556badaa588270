/*
 * Maps a stage category to the view where its stages are chosen, with one fixed view for each of
 * nine categories. A caller that has only a stage id must cast the result of getStageCategory() to
 * the enum first.
 */
#include "server/stage_id_converter.h"

namespace Braxo::Network {

View::eView cStageIdConverter::convertCategoryToView(GM::eStageCategory category) {
    using GM::eStageCategory;
    using View::eView;
    switch (category) {
        case eStageCategory::Regular:
            return eView::SelectAdv;
        case eStageCategory::Daily:
            return eView::SelectDaily;
        case eStageCategory::Hours:
            return eView::SelectGuerrilla;
        case eStageCategory::InfiniteTry:
            return eView::SelectEvent1;
        case eStageCategory::Punitive:
            return eView::SelectEvent2;
        case eStageCategory::Ranking:
            return eView::SelectEvent3;
        case eStageCategory::TimeAttack:
            return eView::SelectEvent4;
        case eStageCategory::Ranking2:
            return eView::SelectEventScore;
        case eStageCategory::GetPoint:
            return eView::SelectEventGetPoint;
        // Also catches a number cast to the enum that matches no category, so callers must be
        // ready for None.
        default:
            return eView::None;
    }
}

}  // namespace Braxo::Network
