#include "screens/quests/view_play.h"

#include "battle/runtime/entry_man.h"
#include "battle/runtime/entry_table.h"
#include "core/debug.h"
#include "core/global_value.h"
#include "story/stage_story.h"

namespace Braxo::View {

Routine mbView_Play::PlayStory(int /*storyIndex*/) {
    int64_t stageId = Sys::cGlobalValue::instance().getStageId();
    if (!Story::cStageStory::HasStory(stageId)) co_return;
    // The story window belongs to the story player, which this build does not carry; nothing is
    // reported as played.
    Sys::cDebug::LogWarning("no story player for the story of stage " + std::to_string(stageId));
}

Routine mbView_Play::CorrectEnemyLevel() {
    auto& session = Sys::cGlobalValue::instance();
    if (session.playCategory() != GM::eStageCategory::InfiniteTry) co_return;
    co_await until([] { return Play::mbEntryMan::Instance() && Play::mbEntryMan::Instance()->EntryTable(); });
    auto table = Play::mbEntryMan::Instance()->EntryTable();
    for (auto& row : table->m_Table)
        row.m_Level += static_cast<int32_t>(session.infiniteTryEnemyLevelCorrect);
    table->_Start();
}

}  // namespace Braxo::View
