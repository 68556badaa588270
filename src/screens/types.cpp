/*
 * Registers the component classes of the screens folder by running registerType once for each,
 * from gacha and title through quests, units and shop to the rankings. Nothing is computed or
 * returned, so the list is the whole content. The template needs every class by name at build
 * time, which is why the screens' headers come together here, while callers include only the
 * single declaration in types.h. A misspelt or renamed class stops the build, but a class that was
 * never added to the list goes unnoticed by the compiler.
 */
#include "screens/types.h"

#include "engine/animation/animator.h"
#include "screens/gacha/gacha_widgets.h"
#include "screens/gacha/gacha_windows.h"
#include "screens/gacha/view_normal_gacha.h"
#include "screens/quests/adventure_directions.h"
#include "screens/quests/adventure_stage_icon.h"
#include "screens/quests/daily_stage_info.h"
#include "screens/quests/reward_item.h"
#include "screens/quests/test_play.h"
#include "screens/quests/ui_gauge.h"
#include "screens/quests/ui_widgets.h"
#include "screens/quests/view_get_reward.h"
#include "screens/quests/view_get_reward_event1.h"
#include "screens/quests/view_get_reward_event3.h"
#include "screens/quests/view_get_reward_event4.h"
#include "screens/quests/view_play.h"
#include "screens/quests/view_quest.h"
#include "screens/quests/view_result.h"
#include "screens/quests/view_select_adv.h"
#include "screens/quests/view_select_daily.h"
#include "screens/quests/view_select_event1.h"
#include "screens/quests/view_select_event2.h"
#include "screens/quests/view_select_event3.h"
#include "screens/quests/view_select_event4.h"
#include "screens/quests/view_select_event_common.h"
#include "screens/quests/view_select_event_get_point.h"
#include "screens/quests/view_select_guerrilla.h"
#include "screens/quests/view_stage_select.h"
#include "screens/quests/window_quest_sortie.h"
#include "screens/quests/window_reward.h"
#include "screens/quests/window_rule.h"
#include "screens/quests/window_select_difficulty.h"
#include "screens/quests/window_stage_story.h"
#include "screens/rankings/challenge_row.h"
#include "screens/rankings/ranker_list.h"
#include "screens/rankings/ranking_term_widgets.h"
#include "screens/rankings/score_ranking.h"
#include "screens/rankings/view_challenge.h"
#include "screens/rankings/view_point_ranking.h"
#include "screens/rankings/view_present.h"
#include "screens/rankings/view_ranking.h"
#include "screens/rankings/view_weekly_ranking.h"
#include "screens/rankings/window_finished_ranking.h"
#include "screens/rankings/window_login_bonus.h"
#include "screens/rankings/window_score_ranking.h"
#include "screens/rankings/window_select_ranking_term.h"
#include "screens/rankings/window_select_ranking_term_daily.h"
#include "screens/shop/exchange_item_button.h"
#include "screens/shop/shop_item_campaign.h"
#include "screens/shop/stamina_manager.h"
#include "screens/shop/ui_acc_detail.h"
#include "screens/shop/ui_shop_entry.h"
#include "screens/shop/ui_shop_item.h"
#include "screens/shop/view_shop.h"
#include "screens/shop/window_certify_age.h"
#include "screens/shop/window_exchange_item.h"
#include "screens/shop/window_purchase_navigation.h"
#include "screens/shop/window_recovery_stamina.h"
#include "screens/shop/window_shop.h"
#include "screens/shop/window_shop_confirm.h"
#include "screens/shop/window_shop_confirm_campaign.h"
#include "screens/shop/window_shop_dialog.h"
#include "screens/shop/window_shop_equip_create.h"
#include "screens/shop/window_shop_equip_where.h"
#include "screens/shop/window_shop_equip_workshop.h"
#include "screens/shop/window_shop_gem_shop.h"
#include "screens/shop/window_shop_result.h"
#include "screens/shop/window_shop_sell.h"
#include "screens/shop/window_shop_shortage.h"
#include "screens/title_home/banner_selector.h"
#include "screens/title_home/game_settings_window.h"
#include "screens/title_home/home_banner_item.h"
#include "screens/title_home/home_score.h"
#include "screens/title_home/home_unit_image.h"
#include "screens/title_home/home_unit_model.h"
#include "screens/title_home/item_detailed_data.h"
#include "screens/title_home/migration_window.h"
#include "screens/title_home/service_finished.h"
#include "screens/title_home/terms_windows.h"
#include "screens/title_home/view_home.h"
#include "screens/title_home/view_other.h"
#include "screens/title_home/view_title.h"
#include "screens/units/compose_item_info.h"
#include "screens/units/confirm_party_skill.h"
#include "screens/units/element_color.h"
#include "screens/units/equip_list.h"
#include "screens/units/equip_sort.h"
#include "screens/units/exp_ticket_list.h"
#include "screens/units/grade_up_info.h"
#include "screens/units/item_count_btn.h"
#include "screens/units/item_icon.h"
#include "screens/units/item_info.h"
#include "screens/units/over_limit_info.h"
#include "screens/units/party_scroll.h"
#include "screens/units/rarity_up_panels.h"
#include "screens/units/sprite_list.h"
#include "screens/units/switch_unit_detail.h"
#include "screens/units/unit_detail_gauge.h"
#include "screens/units/unit_info.h"
#include "screens/units/unit_param_bar.h"
#include "screens/units/unit_simple_info.h"
#include "screens/units/unit_sort.h"
#include "screens/units/use_sprite.h"
#include "screens/units/view_follower_list.h"
#include "screens/units/view_party_formation.h"
#include "screens/units/view_unit.h"
#include "screens/units/view_unit_list.h"
#include "screens/units/window_custom_skill.h"
#include "screens/units/window_get_unit.h"
#include "screens/units/window_slot_compose.h"
#include "screens/units/window_unit_detail.h"
#include "screens/units/window_unit_detail2.h"
#include "screens/units/window_unit_simple_detail.h"

namespace Braxo::View {

// To add a component, include its header above and add one registerType line. Forgetting the line
// still compiles, because nothing checks the list against the headers; this function then simply
// leaves the class unregistered. Each class stands in the list once. Member names are not given
// here: mbUI_ComposeItemInfo, for example, has a static describe that ties strings such as
// "m_ItemName" to its members, so a new linked member is added in the class and this list stays as
// it is.
void registerScreensTypes() {
    // Fewer headers are included than classes registered, since one header can bring in several:
    // three gacha headers stand against the sixteen lines from here to mbUI_SkillDetail. An
    // include whose file name matches no class below may therefore still be needed, so test the
    // build before dropping one.
    registerType<mbView_NormalGacha>();
    registerType<mbView_UnitGacha>();
    registerType<mbView_EventGacha>();
    registerType<mbWindow_GachaConfirm>();
    registerType<mbWindow_GachaConfirmTicket>();
    registerType<mbWindow_GachaGetUnit>();
    registerType<mbWindow_GachaResult>();
    registerType<mbWindow_GachaUnitList>();
    registerType<mbUI_GachaUnitList>();
    registerType<mbUI_GachaBanner>();
    registerType<cGachaBunnerAdjust>();
    registerType<cGachaMultiController>();
    registerType<mbUI_GachaTouch>();
    // The list is written inside Braxo::View, so a bare name is looked up there first and then in
    // the namespaces around it, while the classes of Braxo::UI carry the UI:: prefix. The mbUI_ at
    // the start of a name does not tell which form is right: mbUI_GachaUnitList is written bare,
    // mbUI_GachaUnit with UI::. Check the namespace in the class's header before adding a line.
    registerType<UI::mbUI_GachaBG>();
    registerType<UI::mbUI_GachaUnit>();
    registerType<UI::mbUI_SkillDetail>();
    // mbView_Title derives from mbView_Base and five listener interfaces, but only the concrete
    // view has a line; neither the base nor the interfaces are registered in this list.
    registerType<mbView_Title>();
    registerType<mbWindow_ServiceFinished>();
    registerType<mbUI_HomeScore>();
    registerType<mbView_Home>();
    registerType<mbView_Other>();
    registerType<mbWindow_TermsAgreement>();
    registerType<mbWindow_Terms>();
    registerType<mbWindow_WebView>();
    registerType<mbWindow_UpdateApp>();
    // The title view refers to windows by strings of its own, such as "CacheClear", "Migration"
    // and "GameSetting". They are not class names: "GameSetting" lacks both the mbWindow_ prefix
    // and the final s of mbWindow_GameSettings. Renaming a window class breaks the build here, but
    // the compiler does not connect it with those strings.
    registerType<mbWindow_CacheClear>();
    registerType<mbWindow_Migration>();
    registerType<mbWindow_GameSettings>();
    registerType<mbUI_BannerSelector>();
    registerType<UI::mbUI_HomeBannerItem>();
    registerType<mbUI_HomeUnitImage>();
    registerType<mbUI_HomeUnitEffect>();
    registerType<mbUI_HomeUnitModel>();
    registerType<mbView_Play>();
    registerType<mbUI_IconInfo>();
    registerType<mbView_TestPlay>();
    registerType<mbView_Result>();
    registerType<mbUI_Gauge>();
    registerType<mbUI_UserLevelGauge>();
    registerType<mbUI_GaugeParamUpInfo>();
    registerType<mbUI_UnitExpInfo>();
    registerType<mbUI_Notice>();
    registerType<mbView_Quest>();
    registerType<UI::mbUI_CategoryButton>();
    registerType<mbView_SelectAdv>();
    registerType<mbView_StageSelectAdv>();
    registerType<mbView_StageSelectDaily>();
    registerType<mbView_SelectDaily>();
    registerType<UI::mbUI_DailyQuestButton>();
    registerType<mbView_SelectGuerrilla>();
    registerType<mbView_SelectEvent1>();
    registerType<UI::mbUI_InfiniteTryQuestButton>();
    registerType<UI::mbUI_AdventureStageIcon>();
    registerType<UI::mbUI_DailyStageInfo>();
    registerType<UI::mbUI_AdventurePassIcon>();
    // Direction is a namespace of its own, although the neighbouring
    // mbUI_SelectDifficultyDirection, which has the same word in its name, belongs to UI.
    registerType<Direction::mbOpenStageUnitDirection>();
    registerType<UI::mbUI_SelectDifficultyDirection>();
    registerType<mbWindow_QuestSortiePreparations>();
    registerType<mbWindow_Reward>();
    registerType<mbWindow_Rule>();
    registerType<mbWindow_SelectDifficulty>();
    registerType<mbView_SelectEventCommon>();
    registerType<mbView_SelectEvent2>();
    registerType<UI::mbUI_BossEventDifficultyItem>();
    registerType<mbView_SelectEvent3>();
    registerType<mbView_SelectEvent4>();
    // No included header is named after the score event. This view and mbView_GetRewardEventScore
    // below reach this file through a header with another name, so they would be lost if that
    // include were removed.
    registerType<mbView_SelectEventScore>();
    registerType<mbView_SelectEventGetPoint>();
    registerType<mbView_GetRewardAdv>();
    registerType<mbView_GetRewardDaily>();
    // Events 1, 3 and 4 have a reward header of their own in the include list and event 2 has
    // none, so the class for event 2 also comes in through another header.
    registerType<mbView_GetRewardEvent2>();
    registerType<mbView_GetRewardEvent1>();
    registerType<mbView_GetRewardEvent3>();
    registerType<mbView_GetRewardEvent4>();
    registerType<mbView_GetRewardEventScore>();
    registerType<UI::mbUI_RewardItem>();
    registerType<UI::mbItemInfoWindowController>();
    registerType<UI::mbUI_DropRewardItemList>();
    // View:: names the namespace that is already open, so this means the same class as the bare
    // name would.
    registerType<View::mbUI_EventInfo>();
    registerType<mbBgFade>();
    registerType<mbUI_DropRankingResult>();
    registerType<mbUI_ResultLevelUpCutIn>();
    registerType<mbUI_ResultLvUpArrangeAnim>();
    registerType<mbUI_ResultRankSePlayer>();
    // The unit screens.
    registerType<mbView_Unit>();
    registerType<mbView_UnitList>();
    registerType<mbView_PartyFormation>();
    registerType<mbView_FollowerList>();
    registerType<mbWindow_FollowerSort>();
    registerType<mbWindow_UnitSort>();
    registerType<mbWindow_ConfirmPartySkill>();
    registerType<mbWindow_UnitDetail>();
    // A separate class from mbWindow_UnitDetail, not a second name for it. Both have their own
    // header and their own line, so a change to one does not reach the other through this list.
    registerType<mbWindow_UnitDetail2>();
    registerType<mbWindow_CustomSkill>();
    // One of the two owners that a mbUI_ComposeItemInfo row looks for above itself when it is
    // tapped. The row turns to this window only if it finds no mbUI_SpriteList.
    registerType<mbWindow_SlotCompose>();
    registerType<mbWindow_UnitSimpleDetail>();
    registerType<mbWindow_ItemDetail>();
    registerType<UI::mbUI_UnitInfo>();
    registerType<UI::mbUI_UnitSimpleInfo>();
    registerType<UI::mbUI_ItemIcon>();
    registerType<UI::mbUI_ItemDetailedData>();
    registerType<UI::mbUI_ItemDetailedUnitIcon>();
    registerType<UI::mbUI_ItemInfo>();
    registerType<UI::mbUI_ItemCountBtn>();
    registerType<UI::mbUI_PartyScroll>();
    registerType<UI::mbUI_DragScroll>();
    registerType<UI::mbUI_DragUnitIcon>();
    registerType<UI::mbUI_ElementColor>();
    registerType<UI::mbUI_RebirthEffInfo>();
    registerType<UI::mbUI_SwipeUnit>();
    // The owner that a mbUI_ComposeItemInfo row looks for first. It also gets the Add and Sub
    // calls when a row is selected or released, which the slot window does not.
    registerType<UI::mbUI_SpriteList>();
    registerType<UI::mbUI_UnitParamBar>();
    registerType<UI::mbUI_UnitDetailGauge>();
    registerType<UI::mbUI_ComposeItemInfo>();
    registerType<UI::mbUI_ExpTicketList>();
    registerType<UI::mbUI_UseSprite>();
    registerType<UI::mbUI_SwitchUnitDetail>();
    registerType<UI::mbUI_OverLimitInfo>();
    registerType<UI::mbUI_GradeUpInfo>();
    registerType<UI::mbUI_RarityUpInfo>();
    registerType<UI::mbUI_RarityUp>();
    registerType<UI::mbUI_ClassChangeAction>();
    registerType<UI::mbUI_EquipList>();
    registerType<UI::mbUI_EquipSort>();
    registerType<mbWindow_GetUnit>();
    // The shop's windows.
    registerType<mbWindow_ShopShortage>();
    registerType<mbWindow_RecoveryStamina>();
    registerType<mbUI_StaminaRecoveryItem>();
    registerType<mbWindow_ShopEquipWorkShop>();
    registerType<mbWindow_ShopEquipCreate>();
    registerType<UI::mbUI_EquipCreateMaterial>();
    registerType<mbWindow_ShopEquipWhereToGet>();
    registerType<UI::mbUI_EquipCreateDropStage>();
    registerType<UI::mbUI_AccDetail>();
    registerType<UI::mbUI_AccMaterialIcon>();
    registerType<UI::mbUI_ItemDropStageBtn>();
    registerType<mbWindow_ExchangeItem>();
    registerType<mbUI_ExchangeItemButton>();
    registerType<mbWindow_CertifyAge>();
    registerType<mbWindow_ShopConfirmCampaign>();
    registerType<mbWindow_ShopGemShop>();
    registerType<mbUI_ShopItemCampaign>();
    registerType<mbWindow_ConfirmGem>();
    registerType<mbWindow_PurchaseCoin>();
    registerType<mbWindow_GemShortage>();
    registerType<mbWindow_PurchaseGem>();
    registerType<mbView_Shop>();
    registerType<UI::mbUI_ShopEntry>();
    registerType<UI::mbUI_ShopItem>();
    registerType<UI::mbUI_ShopUnit>();
    registerType<mbWindow_Shop>();
    registerType<mbWindow_ShopConfirm>();
    registerType<mbWindow_ShopResult>();
    registerType<mbWindow_ShopDialog>();
    registerType<mbWindow_ShopSell>();
    // The present box and the login bonus.
    registerType<mbView_Present>();
    registerType<UI::mbUI_ScoreRanking>();
    registerType<UI::mbUI_RankingUnitSimpleInfo>();
    registerType<UI::mbUI_FinishedRanking>();
    // The leading :: starts the lookup at the global namespace, because this class is declared
    // outside Braxo. The other lines here resolve from Braxo::View outwards.
    registerType<::mbRankerScrollControl>();
    registerType<mbWindow_ScoreRanking>();
    registerType<mbView_PointRanking>();
    registerType<mbView_Ranking>();
    // The daily term window is registered here, while mbWindow_SelectRankingTerm follows with the
    // weekly ranking. They are two classes with two headers, so keep both lines.
    registerType<mbWindow_SelectRankingTermDaily>();
    registerType<UI::mbUI_QuestBanner>();
    registerType<UI::mbUI_RankingTermButton>();
    registerType<UI::mbUI_ChallengePageIcon>();
    // The present box resumes here after the ranking classes. The group headings are only a rough
    // guide, so search the whole function for a class before adding it.
    registerType<mbUI_PresentPage>();
    registerType<mbUI_PresentItem>();
    registerType<mbUI_PresentPageNumber>();
    registerType<mbWindow_LoginBonus>();
    registerType<mbUI_LoginBonusItem>();
    registerType<mbUI_BonusBanner>();
    // The challenges.
    registerType<mbView_Challenge>();
    registerType<UI::mbUI_ChallengeInfo>();
    registerType<UI::mbUI_ChallengeTab>();
    // The weekly ranking.
    registerType<mbView_WeeklyRanking>();
    registerType<mbWindow_WeeklyRankingReward>();
    registerType<UI::mbUI_RankingRewardInfo>();
    registerType<mbWindow_SelectRankingTerm>();
    registerType<mbWindow_ShowFinishedRanking>();
    // The class is registered last, but its header lies in the quests folder. The Story:: prefix
    // is needed because the class is not a direct member of Braxo::View.
    registerType<Story::mbWindow_StageStory>();
}

}  // namespace Braxo::View
