/*
 * Holds the table of windows the suite can build: a class name, a factory and, where needed, a
 * clean-up and a reason for a blank drawing. Plain factories just call create; those that need
 * data first push sample server replies into the controllers and stores, then ask for the window.
 * The stores are singletons that outlive the window, so a caller creates, uses and closes a window
 * and then runs its clean-up before the next entry. A second table names the window classes left
 * out and says why.
 */
#include "WindowRegistry.h"

#include "account/ZRN_LayerAccountCenter.h"
#include "activities/ZRN_ActivityFestivalNodeEntrance.h"
#include "activities/ZRN_ActivityLayerDetail.h"
#include "activities/ZRN_ActivityLayerExchange.h"
#include "activities/ZRN_ActivityLayerFestival.h"
#include "activities/ZRN_ActivityLayerMainNew.h"
#include "activities/ZRN_ActivityNodeDesc.h"
#include "activities/ZRN_ActivityNodeDraw.h"
#include "activities/ZRN_ActivityNodeEntrance.h"
#include "activities/ZRN_ActivityNodeExchange.h"
#include "activities/ZRN_FuliNodeEntrance.h"
#include "activities/ZRN_FunctionActivity.h"
#include "activities/ZRN_FunctionFestival.h"
#include "activities/ZRN_ActivityLayerQixia.h"
#include "activities/ZRN_QixiaLayerRewardView.h"
#include "activities/ZRN_QixiaRewardUnit.h"
#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "activities/ZRN_ActivityQixiaEntrance.h"
#include "activities/ZRN_ActivityBreakEggEntrance.h"
#include "activities/ZRN_ActivityLayerBreakEgg.h"
#include "activities/ZRN_ActivityLayerMammon.h"
#include "activities/ZRN_ActivityMammonEntrance.h"
#include "activities/ZRN_EffectBreakEgg.h"
#include "activities/ZRN_ActivityLayerTfkz.h"
#include "activities/ZRN_ActivityTfkzNodeEntrance.h"
#include "activities/ZRN_ActivityLayerMonthCard.h"
#include "activities/ZRN_ActivityMonthCardEntrance.h"
#include "activities/ZRN_ActivityLayerToyDiscount.h"
#include "activities/ZRN_ActivityToyDiscountEntrance.h"
#include "activities/ZRN_ActivityLayerDoubleRecharge.h"
#include "activities/ZRN_ActivityDoubleRechargeEntrance.h"
#include "activities/ZRN_AllActivityNodeEntrance.h"
#include "activities/ZRN_ActivityLayerLevelRewards.h"
#include "activities/ZRN_ActivityLayerLoginRewards.h"
#include "activities/ZRN_ActivityLayerOnlineRewards.h"
#include "activities/ZRN_ActivityLayerSign.h"
#include "activities/ZRN_ActivityLevelNodeEntrance.h"
#include "activities/ZRN_ActivityLoginNodeEntrance.h"
#include "activities/ZRN_ActivityNodeLevelRewards.h"
#include "activities/ZRN_ActivityNodeLogin.h"
#include "activities/ZRN_ActivityNodeOnlineRewards.h"
#include "activities/ZRN_ActivityOnlineNodeEntrance.h"
#include "activities/ZRN_ActivitySignNodeEntrance.h"
#include "activities/ZRN_FunctionLoginReward.h"
#include "activities/ZRN_FunctionSign.h"
#include "activities/ZRN_SignNodeEntrance.h"
#include "activities/ZRN_SignNodeItemView.h"
#include "activities/ZRN_ActivityNode.h"
#include "activities/ZRN_NodeVipGift.h"
#include "activities/ZRN_VipGiftEntry.h"
#include "activities/ZRN_ActivityVipGiftNodeEntrance.h"
#include "activities/ZRN_ActivityKaifujijinNodeEntrance.h"
#include "activities/ZRN_KaifujijinEntry.h"
#include "activities/ZRN_NodeKaifujijin.h"
#include "activities/ZRN_ActivityCenter.h"
#include "activities/ZRN_FunctionAllActivity.h"
#include "activities/ZRN_FunctionMerryOpenService.h"
#include "activities/ZRN_MerryHelpLayer.h"
#include "activities/ZRN_MerryOpenServiceDiscount.h"
#include "activities/ZRN_MerryOpenServiceEntrance.h"
#include "activities/ZRN_ActivityCrlqNodeEntrance.h"
#include "activities/ZRN_ActivityFirstRechargeNodeEntrance.h"
#include "activities/ZRN_ActivityLayerFirstRecharge.h"
#include "activities/ZRN_FunctionCrlq.h"
#include "framework/functions/ZRN_RoleLevelSource.h"
#include "activities/ZRN_FunctionFirstRecharge.h"
#include "activities/ZRN_MerryOpenServiceNode.h"
#include "activities/ZRN_MerryTaskNode.h"
#include "adventure/ZRN_AbsolvedLayerDungeon.h"
#include "adventure/ZRN_AbsolvedLayerPerfectRewad.h"
#include "adventure/ZRN_AbsolvedLayerSweep.h"
#include "adventure/ZRN_OnekeyNodeSaodang.h"
#include "adventure/ZRN_OnekeyNodeSaodangReward.h"
#include "adventure/ZRN_SupplentmentLayerReset.h"
#include "adventure/ZRN_AbsolvedNodeEntrance.h"
#include "adventure/ZRN_AdventureLayerChapter.h"
#include "adventure/ZRN_AdventureLayerMain.h"
#include "adventure/ZRN_AdventureNodeChapter.h"
#include "adventure/ZRN_AdventureNodeCloud.h"
#include "adventure/ZRN_AdventureNoderDungeon.h"
#include "adventure/ZRN_TrainerLayerInfo.h"
#include "adventure/ZRN_TrainerRoadLayerMain.h"
#include "adventure/ZRN_TrainerRoadLayerMap.h"
#include "adventure/ZRN_TrainerRoadNodeBox.h"
#include "adventure/ZRN_TrainerRoadNodeEntry.h"
#include "adventure/ZRN_TrainerRoadNodePass.h"
#include "arena/ZRN_BossRewardUnit.h"
#include "arena/ZRN_PvpLayerMain.h"
#include "arena/ZRN_PvpRankNode.h"
#include "arena/ZRN_PvpReportNode.h"
#include "arena/ZRN_WorldBossLayerRewardView.h"
#include "adventure/ZRN_BattleCoinMain.h"
#include "adventure/ZRN_BattleCoinModeNode.h"
#include "adventure/ZRN_BattleCoinSelectModeLayer.h"
#include "adventure/ZRN_CheckCaseLayerMain.h"
#include "adventure/ZRN_CheckCaseNodeReward.h"
#include "adventure/ZRN_CheckCaseRewardData.h"
#include "adventure/ZRN_DiyuqingbingMain.h"
#include "arena/ZRN_BossDamageRankUnit.h"
#include "arena/ZRN_WorldBossLayerAddBuffer.h"
#include "arena/ZRN_WorldBossLayerDamageRank.h"
#include "arena/ZRN_WorldBossLayerMain.h"
#include "arena/ZRN_WorldBossNodeBuffer.h"
#include "arena/ZRN_WorldBossNodeDamage.h"
#include "arena/ZRN_WorldBossSystem.h"
#include "arena/ZRN_LayerPerfectRaceRule.h"
#include "arena/ZRN_NodeFinalRecordLive.h"
#include "arena/ZRN_NodeGroupRecordLive.h"
#include "arena/ZRN_NodePerfectRacePlayer.h"
#include "arena/ZRN_NodePerfectRacePlayerHead.h"
#include "arena/ZRN_NodePerfectRaceRround.h"
#include "arena/ZRN_NodeSelectCoin.h"
#include "arena/ZRN_NodeSelectControl.h"
#include "arena/ZRN_NodeSelectPlayer.h"
#include "arena/ZRN_PerfectRaceEntrance.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "adventure/ZRN_OnekeyNodeFishingReward.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "adventure/ZRN_SupplementLayerSet.h"
#include "adventure/ZRN_SupplentmentLayerMain.h"
#include "account/ZRN_LayerLogin.h"
#include "account/ZRN_LayerResourceUpdate.h"
#include "account/ZRN_LoginBackground.h"
#include "account/ZRN_LayerServerPanel.h"
#include "account/ZRN_NodeServerItem.h"
#include "account/ZRN_NodeServerZone.h"
#include "account/ZRN_PayLayerMain.h"
#include "account/ZRN_PayLayerVipDescription.h"
#include "account/ZRN_PayNodeMain.h"
#include "account/ZRN_RechargeNodeEntrance.h"
#include "account/ZRN_RoleLayerBindGuest.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_UpdateSystem.h"
#include "framework/windows/ZRN_ConmanLayerDetail.h"
#include "shops/ZRN_RechargeSystem.h"
#include "shops/ZRN_ShopTemplateData.h"
#include "social/ZRN_FeedbackLayerMain.h"
#include "social/ZRN_MailDetailLayer.h"
#include "social/ZRN_MailLayerMain.h"
#include "social/ZRN_MailNodeSystem.h"
#include "social/ZRN_NodeMailEntrance.h"
#include "social/ZRN_FriendNodeAdd.h"
#include "social/ZRN_FriendNodeChanllenge.h"
#include "social/ZRN_FriendNodeEnergy.h"
#include "social/ZRN_FriendNodeEntrance.h"
#include "social/ZRN_FriendNodeList.h"
#include "framework/functions/ZRN_FunctionEntrance.h"
#include "framework/functions/ZRN_SelectLayerList.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_InputLayerEditbox.h"
#include "framework/windows/ZRN_IconNodeUnit.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_NodeIcon.h"
#include "framework/windows/ZRN_NodeIconProperty.h"
#include "framework/windows/ZRN_NodePlayerIcon.h"
#include "framework/windows/ZRN_NodeIconUnit.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/functions/ZRN_LayerFunctionRule.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_RewardLayerShow.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_IconItemSource.h"
#include "items/ZRN_ItemTemplate.h"
#include "base/RefArray.h"
#include "framework/app/ZRN_LayerSceneLoading.h"
#include "framework/windows/ZRN_LayerTipsMessage.h"
#include "framework/windows/ZRN_ShowLoadingWindow.h"
#include "framework/windows/ZRN_ShowMessageWindow.h"
#include "items/ZRN_EquipLayerEnhanceSelect.h"
#include "items/ZRN_EquipLayerInfo.h"
#include "items/ZRN_ComposeExplore.h"
#include "items/ZRN_ComposeLayerMain.h"
#include "items/ZRN_ComposeLayerReward.h"
#include "items/ZRN_ComposeNodeEntrance.h"
#include "items/ZRN_EquipLayerUpdate.h"
#include "items/ZRN_EquipNodeEnhance.h"
#include "items/ZRN_EquipNodeStrengthen.h"
#include "items/ZRN_ItemLayerContainer.h"
#include "items/ZRN_DebrisLayerCollect.h"
#include "items/ZRN_DebrisNodeNone.h"
#include "items/ZRN_StrengthEquipDone.h"
#include "items/ZRN_ItemLayerMain.h"
#include "items/ZRN_ItemNodeDetailDesc.h"
#include "items/ZRN_ItemNodeDetailScrollIcon.h"
#include "items/ZRN_LayerItemUse.h"
#include "shops/ZRN_BadgeShopLayer.h"
#include "shops/ZRN_ChangeCoinNodeEntrance.h"
#include "shops/ZRN_FunctionChangeCoin.h"
#include "shops/ZRN_ItemShopLayer.h"
#include "shops/ZRN_MoneyDrawingEffective.h"
#include "shops/ZRN_MoneyDrawingLayerMain.h"
#include "shops/ZRN_MoneyDrawingLayerMulity.h"
#include "shops/ZRN_OnekeyNodeDrawMoney.h"
#include "shops/ZRN_LayerBuyNumberInput.h"
#include "shops/ZRN_NodeItemShopUnit.h"
#include "shops/ZRN_ShopLayerMain.h"
#include "shops/ZRN_ShopNodeEntrance.h"
#include "shops/ZRN_ShopNodeGoods.h"
#include "shops/ZRN_TreasureShopLayer.h"
#include "shops/ZRN_LayerRewardTen.h"
#include "shops/ZRN_ToyLayer20Ex.h"
#include "shops/ZRN_ToyLayerRewardOne.h"
#include "shops/ZRN_ToyLayerRewardTen.h"
#include "shops/ZRN_ToyNodeMainNew.h"
#include "shops/ZRN_ToyReward10_1.h"
#include "shops/ZRN_ToyRewardShow.h"
#include "shops/ZRN_ToyStartRewardShow.h"
#include "items/ZRN_NodeDebrisUnit.h"
#include "items/ZRN_NodeItemUnit.h"
#include "items/ZRN_LayerStoreHouse.h"
#include "items/ZRN_ItemNodeCollect.h"
#include "items/ZRN_ItemLayerDetailMain.h"
#include "items/ZRN_ItemNodeBasicDesc.h"
#include "items/ZRN_ItemNodeBasicEnhance.h"
#include "items/ZRN_ItemLayerExchangeEquip.h"
#include "items/ZRN_LayerListItemEnhance.h"
#include "items/ZRN_ItemNodeDetailSuit.h"
#include "items/ZRN_NodeSuitName.h"
#include "items/ZRN_NodeSuitProperty.h"
#include "items/ZRN_SuitActivateData.h"
#include "items/ZRN_NodeStoreHouseEntrance.h"
#include "items/ZRN_OnekeyNodeEnhance.h"
#include "items/ZRN_OnekeyNodeStrengthen.h"
#include "network/HttpClient.h"
#include "partners/ZRN_CardLayerCulture.h"
#include "partners/ZRN_CardLayerStore.h"
#include "partners/ZRN_CardLayerDetailNew.h"
#include "partners/ZRN_CardEnhanceExplore.h"
#include "partners/ZRN_CardNodeEnhance.h"
#include "partners/ZRN_CardNodeLevelUp.h"
#include "partners/ZRN_CardNodePolish.h"
#include "partners/ZRN_OnekeyNodePolish.h"
#include "partners/ZRN_CardLayerDetailProperty.h"
#include "partners/ZRN_CardNodeDetailBasic.h"
#include "partners/ZRN_CardNodeDetailContainer.h"
#include "partners/ZRN_CardNodeDetailDescription.h"
#include "partners/ZRN_CardNodeDetailFate.h"
#include "partners/ZRN_CardNodeDetailJiban.h"
#include "partners/ZRN_CardNodeDetailSkill.h"
#include "partners/ZRN_CardNodeDetailTalents.h"
#include "partners/ZRN_NodePartnerCard.h"
#include "partners/ZRN_NodePartnerCardUnit.h"
#include "partners/ZRN_NodePartnerCardUnit2.h"
#include "partners/ZRN_NodeRewardPartner.h"
#include "partners/ZRN_PartnerLayerMain.h"
#include "partners/ZRN_PartnerNodeMain.h"
#include "player/ZRN_FunctionBannerEntrance.h"
#include "framework/functions/ZRN_FunctionBuildingEntrance.h"
#include "player/ZRN_FunctionHome.h"
#include "player/ZRN_HomeNodeEntry.h"
#include "player/ZRN_LayerChangeHead.h"
#include "player/ZRN_LayerChangeName.h"
#include "player/ZRN_LayerHome.h"
#include "player/ZRN_RoleLayerCenter.h"
#include "player/ZRN_RoleLayerSetting.h"
#include "player/ZRN_RoleNodeSetting.h"
#include "player/ZRN_RoleSettingSwitch.h"
#include "player/ZRN_LayerMainMenu.h"
#include "battle/ZRN_BattleActor.h"
#include "battle/ZRN_BattleAniBase.h"
#include "battle/ZRN_BattleAniHTBianhua.h"
#include "battle/ZRN_BattleFighter.h"
#include "battle/ZRN_BattleFighterDead.h"
#include "battle/ZRN_BattleLayerMain.h"
#include "battle/ZRN_BattleLayerMoqiDescription.h"
#include "battle/ZRN_BattleNodeMustKill.h"
#include "battle/ZRN_BattleNodeSkillName.h"
#include "battle/ZRN_LayerCombineSkill.h"
#include "battle/ZRN_SkillLayerAnimation.h"
#include "battle/ZRN_EffectiveNodeDamage.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "battle/ZRN_BattleRuningLayer.h"
#include "battle/ZRN_ResultBannerReward.h"
#include "battle/ZRN_ResultLayerLose.h"
#include "battle/ZRN_ResultLayerWin.h"
#include "player/ZRN_NodeBannerEntrance.h"
#include "player/ZRN_NodeFunctionArchitecture.h"
#include "player/ZRN_NodeHoverEntry.h"
#include "player/ZRN_RoleLayerDetail0.h"
#include "player/ZRN_RoleLayerDetail1.h"
#include "player/ZRN_RoleLayerDetail2.h"
#include "player/ZRN_RoleLayerDetail3.h"
#include "player/ZRN_RoleLayerDetail4.h"
#include "player/ZRN_RoleLayerDetail5.h"
#include "player/ZRN_WorldNodeEntrance.h"
#include "partners/ZRN_FormationLayerAdjust.h"
#include "partners/ZRN_FormationLayerMain.h"
#include "partners/ZRN_FormationNodeShow.h"
#include "partners/ZRN_HandBookLayerMain.h"
#include "partners/ZRN_ItemLayerShow.h"
#include "partners/ZRN_TeamLayerCompare.h"
#include "partners/ZRN_TeamNodeCompare.h"
#include "partners/ZRN_HandBookNodeEntrance.h"
#include "partners/ZRN_HandBookNodeIcon.h"
#include "partners/ZRN_HandBookNodeTitle.h"
#include "partners/ZRN_FormationNodeAdjustPartner.h"
#include "partners/ZRN_FormationNodeEntrance.h"
#include "partners/ZRN_FormationNodeSelect.h"
#include "player/ZRN_LayerStoryPlayer.h"
#include "player/ZRN_RoleLayerLevelUp.h"
#include "player/ZRN_RoleLevelOpenManager.h"
#include "player/ZRN_RoleNodeLevelUp.h"
#include "player/ZRN_AchievementNodeDone.h"
#include "player/ZRN_AchievementNodeEntrance.h"
#include "player/ZRN_FunctionsLayerMain.h"
#include "player/ZRN_TaskLayerAchievementMain.h"
#include "player/ZRN_TaskLayerMain.h"
#include "player/ZRN_TaskNodeAchievementUnit.h"
#include "player/ZRN_TaskNodeEntrance.h"
#include "player/ZRN_TaskNodeUnit.h"
#include "player/ZRN_WeekTaskNodeUnit.h"
#include "account/ZRN_RoleCreateLayerMain.h"
#include "player/ZRN_SystemAudio.h"
#include "social/ZRN_LayerSystemMsg.h"
#include "social/ZRN_NoticeMain.h"
#include "social/ZRN_ChatData.h"
#include "social/ZRN_ChatDataCenter.h"
#include "social/ZRN_ChatNodeBoard.h"
#include "social/ZRN_FunctionChat.h"
#include "social/ZRN_NodeChatEntrance.h"
#include "social/ZRN_NodeChatFriend.h"
#include "social/ZRN_NodeChatMessage.h"
#include "social/ZRN_NodeChatTime.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "activities/ZRN_FunctionAllActivity.h"
#include "adventure/ZRN_AdvantureConfigure.h"
#include "adventure/ZRN_ChapterXmlData.h"
#include "arena/ZRN_FunctionPvp.h"
#include "battle/ZRN_ResultArenaProxy.h"
#include "items/ZRN_ItemData.h"
#include "shops/ZRN_FunctionBadgeShop.h"
#include "shops/ZRN_FunctionItemShop.h"
#include "shops/ZRN_FunctionShop.h"
#include "shops/ZRN_FunctionTreasureShop.h"
#include "items/ZRN_ItemDataCenter.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_FunctionTask.h"
#include "social/ZRN_FunctionFriend.h"
#include "social/ZRN_FunctionMail.h"

#include "ActivityMessages.h"
#include "ArenaMessages.h"
#include "FormationMessages.h"
#include "FriendMessages.h"
#include "ItemMessages.h"
#include "LuckyMessages.h"
#include "MailMessages.h"
#include "PartnerMessages.h"
#include "RoleMessages.h"
#include "ShopMessages.h"
#include "WorldBossMessages.h"
#include "SamplePlayer.h"
#include "TaskMessages.h"

#include <memory>
#include <sstream>
#include <tinyxml2.h>

namespace {

// A partner of the shipped card table, for rows and icons that show one, with the table loaded.
uint16_t samplePartner()
{
    // The load sits inside the getter so that a caller can use the id at once. loadSampleFriends
    // gets the table loaded this way too, through the guard it gives its friends.
    ZRN_PartnerTemplateData::getInstance()->load();
    return 1001;
}
// A fighter of the first sample partner, with the partner tables loaded.
ZRN_ResWindow* sampleFighter()
{
    // Loaded before the actor reads its values, since one of them is the partner id 1001, the same
    // id samplePartner returns. The registry entry for the fighter destroys this table again as
    // its clean-up.
    ZRN_PartnerTemplateData::getInstance()->load();
    // The local pointer adopts the new actor, so its reference is given up when this function
    // returns. From then on the actor lives by the reference the fighter holds.
    auto actor = engine::RefPtr<ZRN_BattleActor>::adopt(new ZRN_BattleActor());
    // The actor is filled from a text stream with one value to a line. The seven values are told
    // apart by their order alone, so a line added or moved here shifts what load reads into the
    // later fields.
    std::istringstream text("11\n1001\n1\n900\n1000\n50\n2\n");
    actor->load(text);
    // The fighter keeps its actor.
    return ZRN_BattleFighter::create(actor.get(), true);
}

// The id-bound icon base with empty drawing, to build it against its layout.
class SweepNodeIcon : public ZRN_NodeIcon {
public:
    // Supplies the static create() that the "ZRN_NodeIcon" entry calls. The entry carries the name
    // of the base, because it is the base with its layout that is being built; this class adds no
    // drawing to it.
    ENGINE_CREATE_FUNC(SweepNodeIcon)
    void refreshByUid(uint64_t) override {}
    void refreshByTid(uint16_t) override {}
    void onShapeChanged(uint8_t) override {}
    void onShapeReset() override {}
};

// The SDK object, the zone list, the update check, the music and the requests a sign-in
// window made.
void destroySignInSingletons()
{
    // WindowFixture::destroyExtraSingletons names none of these five, and the windows of one run
    // share them. An entry whose window touches them therefore gives this function as its
    // clean-up, so that the next window starts without leftover requests, zones or account state.
    engine::HttpClient::destroyInstance();
    ZRN_UpdateSystem::destroyInstance();
    ZRN_Singleton<ZRN_SystemAudio>::destroyInstance();
    ZRN_ServerList::destroyInstance();
    ZRN_SdkManager::destroyInstance();
}

// The reply reaches the receiver as the message dispatcher hands it.
void deliver(ZRN_MsgDeliver* receiver, const zrntest::GameFrame& frame)
{
    // Callers pass the result of a lookup or a dynamic_cast directly, and either may be null. The
    // reply is then skipped without an error, and the window is built over whatever its store
    // already holds.
    if (!receiver)
        return;
    // The frame is encoded and parsed again instead of being handed over as an object, so the
    // receiver reads it from bytes, field by field, with the same reading code it uses for a
    // reply.
    const zrntest::Bytes wire = frame.encode();
    ZRN_MsgBuffer buffer;
    // Bytes the buffer does not accept as a frame are dropped quietly. A window that comes up
    // empty although its loader ran may have lost its data here or at the null check above.
    if (!buffer.setReceivedFrame(wire.data(), wire.size()))
        return;
    // The receiver's first read has to return the first field of the body, so the position moves
    // past the header. The message number is passed beside the buffer, which spares the receiver
    // from going back for it.
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    receiver->onMsgDeliver(frame.number, &buffer);
}

const zrntest::SamplePlayer& samplePlayer()
{
    // Built on first use and shared from then on. The loaders, the arena and the world boss must
    // all speak of the same player, since role ids and item uids from one reply are looked up
    // again in another.
    static const zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    return player;
}

// The sample player's record, partners, bag, worn equipment and team, as the loading burst
// delivers them to the stores and the formation's controller.
void loadSamplePlayer()
{
    // The replies go in with the player's own record first, then the partners, the bag and the
    // worn equipment, and the team last. The two role replies go to one store, as do the two item
    // replies.
    const zrntest::SamplePlayer& player = samplePlayer();
    deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(player));
    deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::caps(player));
    deliver(ZRN_PartnerDataCenter::getInstance(), zrntest::PartnerMessages::partnerList(player));
    deliver(ZRN_ItemDataCenter::getInstance(), zrntest::ItemMessages::bagList(player.items));
    deliver(ZRN_ItemDataCenter::getInstance(), zrntest::ItemMessages::equipList(player.items));
    // The lookup is made for its effect, and its result is dropped. It stands ahead of getInstance
    // because a controller that is still null there would make deliver skip the team without an
    // error, leaving the formation windows empty.
    ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionFormation::kFunctionType);
    // The slot list goes in last, when the partners and the equipment it belongs with are already
    // in their stores.
    deliver(ZRN_FunctionFormation::getInstance(), zrntest::FormationMessages::slotList(player));
}

// The frame reaches every controller that registered its number, as the dispatcher hands it.
void deliverToControllers(const zrntest::GameFrame& frame)
{
    // More than one controller may take the same frame, and a number that none registered is
    // dropped. deliver encodes the frame again for each taker, so one controller's reading does
    // not move the read position of the next.
    for (ZRN_Function* function : ZRN_FunctionManager::getInstance()->getFunctions())
        if (function->protocolRegisted(frame.number))
            deliver(function, frame);
}

// A piece the sample player wears, from the loaded bag; null when none is worn.
ZRN_ItemData* sampleWornPiece()
{
    // The first item with a wearer decides, in the order of the sample's list. The item is then
    // fetched from the store by its uid, so loadSamplePlayer has to run first; the sample item
    // itself is plain data and not the object a window takes.
    for (const zrntest::SampleItem& item : samplePlayer().items)
        if (item.wearerUid != 0)
            return ZRN_ItemDataCenter::getInstance()->queryItemByUid(item.uid);
    return nullptr;
}

// The arena's ladder with the two sample accounts on it, as the stand-in keeps it.
zrntest::SampleArena& sampleArena()
{
    // The lambda runs once, on the first call, and the ladder is kept for the rest of the run. The
    // list, the reports and the rank shown by the result windows therefore come from one and the
    // same ladder.
    static const std::unique_ptr<zrntest::SampleArena> arena = [] {
        // The clock handed to the ladder returns one fixed time, so what the arena windows show
        // does not change with the moment of the run. The two string literals join into the path
        // of the shipped tables.
        auto ladder = std::make_unique<zrntest::SampleArena>(ZRN_RESOURCES_DIR "/config", [] { return 1766995200u; });
        // Both accounts join under their role ids. These ids are the keys of the later questions:
        // loadSampleArena asks for the sample player's list and reports by it, and withArenaResult
        // asks for the rank by it.
        ladder->join(samplePlayer().roleId, samplePlayer());
        ladder->join(zrntest::SamplePlayer::second().roleId, zrntest::SamplePlayer::second());
        return ladder;
    }();
    return *arena;
}

// The sample player's stores with the arena's replies of the loading and of the window.
void loadSampleArena()
{
    // The player's stores are filled before the arena's replies arrive, so a controller that looks
    // up a partner or the role record while reading them finds it.
    loadSamplePlayer();
    const uint32_t account = samplePlayer().roleId;
    // The whole list is built, from left to right, before the first frame is delivered. What a
    // controller does with an early frame therefore cannot change the later ones.
    for (const zrntest::GameFrame& frame : {sampleArena().list(account), sampleArena().times(account),
                                            sampleArena().rewards(), sampleArena().curRank(account),
                                            sampleArena().reports(account)})
        deliverToControllers(frame);
}

// The world boss open, as the stand-in answers the window's requests for the sample player. Its
// clock reads as the client's does without a connection (0), so the time left is the event's.
void loadSampleWorldBoss()
{
    // The arena and the boss share this first step. It also means that an entry using this loader
    // has to forget the sample player afterwards.
    loadSamplePlayer();
    // One event serves all calls and is opened once, inside the lambda. Opening it at each load
    // instead would act again on an event that is already open.
    static const std::shared_ptr<zrntest::SampleWorldBoss> boss = [] {
        auto event = std::make_shared<zrntest::SampleWorldBoss>(
            zrntest::SampleWorldBoss::readInspires(ZRN_RESOURCES_DIR "/config"), [] { return 0u; });
        event->open();
        return event;
    }();
    // The purse is made anew from the sample player at each load. The event gets it by pointer and
    // may change it, and such a change ends with this function instead of adding up over several
    // loads.
    zrntest::Purse purse(samplePlayer());
    // Three requests with empty bodies are put to the event in this order. One request may bring
    // several frames, and each of them is handed to the controllers before the next request is
    // put.
    for (uint16_t number : {zrntest::SampleWorldBoss::kOpen, zrntest::SampleWorldBoss::kCurInfo,
                            zrntest::SampleWorldBoss::kMyRank})
        for (const zrntest::GameFrame& frame : boss->answer(zrntest::GameFrame{number, 0, {}}, samplePlayer(), &purse, {}))
            deliverToControllers(frame);
}

// The filler of the result windows: the sample player's arena fight won against the second
// sample account. It outlives the window, which does not own it.
std::unique_ptr<ZRN_ResultArenaProxy> g_resultProxy;

// Fills a result window and passes it through, so that a factory can wrap its create call in it.
// The winning and the losing window get the same opponent, rank and reputation. A null window
// comes back as null, with the filler made all the same.
ZRN_ResWindow* withArenaResult(ZRN_ResultLayerBase* window)
{
    // The assignment frees a filler left from an earlier call. A window that still points to that
    // one must be gone by then, which holds as long as the clean-up of one result window runs
    // before the next is made.
    g_resultProxy = std::make_unique<ZRN_ResultArenaProxy>();
    g_resultProxy->setName(zrntest::SamplePlayer::second().roleName);
    // The rank is asked of the shared ladder, so the result agrees with the list the arena window
    // shows. The first call here builds the ladder if no arena entry has run yet.
    g_resultProxy->setCurrentRank(sampleArena().rankOf(samplePlayer().roleId));
    g_resultProxy->setUpRank(3);
    g_resultProxy->setRepu(static_cast<int>(zrntest::SampleArena::kWinReputation));
    if (window) {
        // The window gets a bare pointer, while g_resultProxy stays the owner. The filler has to
        // be complete before this point, with name, rank, climb and reputation all set above.
        window->setResultProxy(g_resultProxy.get());
        // The reset comes after the proxy is set, because it is the step that fills the window
        // from it. In the other order the window would be laid out without a result and stay that
        // way.
        window->onResetWnd();
    }
    return window;
}

// The counterpart of withArenaResult. It has to wait until the window is closed, since the window
// still points to the filler until then; both result entries call it from their clean-up, ahead of
// forgetSamplePlayer.
void forgetArenaResult()
{
    g_resultProxy.reset();
}

// The sample player's stores and the shops' lists and purchases of the day.
void loadSampleShops()
{
    // The shop pages show prices next to what the player owns, so the role record and the bag are
    // filled before the shops' own replies.
    loadSamplePlayer();
    // Both replies go to the controllers by their number and not to a named shop, so one call
    // serves all four shop entries. The lists go ahead of the day's purchases, which count against
    // them.
    deliverToControllers(zrntest::ShopMessages::shopLists(samplePlayer()));
    deliverToControllers(zrntest::ShopMessages::boughtCounts(samplePlayer()));
}

// The first dungeon of the first chapter, as the chapter window hands it to its popup.
ZRN_AbsolvedLayerDungeon* sampleDungeonPopup()
{
    // Runs inside withSamplePlayer, so the player's stores are full when the popup is made. It
    // returns the popup in its own type, and the wrapper turns it into the common window type.
    ZRN_AbsolvedLayerDungeon* popup = ZRN_AbsolvedLayerDungeon::create();
    const auto chapter = ZRN_AdvantureConfigure::getInstance()->getChapterDataById(101);
    // Without the popup, the chapter or a dungeon in it, nothing is filled in. front() on an empty
    // list would be undefined, so the emptiness test has to stay ahead of it. An unfilled popup is
    // still returned and would be drawn empty.
    if (popup && chapter && !chapter->getDungeons().empty()) {
        popup->setData(chapter->getDungeons().front());
        // The popup gets the dungeon's table data from the line above and a null here, so it is
        // drawn without a record of the player's progress in that dungeon.
        popup->setDungeonInfo(nullptr);
    }
    return popup;
}

// The sample player's friends as the friend list reply carries them: the second sample account
// online with energy to draw, and one away since the morning.
void loadSampleFriends()
{
    // Taken from the same second account that joins the arena ladder, so the name, level and sex
    // of this friend agree with the opponent seen there.
    const zrntest::SamplePlayer second = zrntest::SamplePlayer::second();
    zrntest::SampleFriend online;
    online.roleId = second.roleId;
    online.isMale = second.isMale;
    online.level = static_cast<uint8_t>(second.level);
    online.name = second.roleName;
    online.power = 3120;
    // Besides giving the id, the call loads the partner table, which the friend's row needs to
    // show the guard.
    online.guardTid = samplePartner();
    online.drawState = 1;
    online.giveState = 1;
    // The second friend starts as a copy, so only what differs is set below. The guard partner and
    // the giveState of 1 carry over from the first; a field added to the first friend later will
    // show up in both.
    zrntest::SampleFriend away = online;
    // One above the other friend's id, which keeps the two rows apart: friends are told from each
    // other by their role id.
    away.roleId = second.roleId + 1;
    away.isMale = 0;
    away.level = 18;
    away.name = "白露";
    away.power = 1480;
    // Set for this friend alone; the first one keeps the field as SampleFriend starts it. The
    // value equals the fixed time of the arena's clock.
    away.logoutTime = 1766995200;
    away.drawState = 0;
    // As with the formation, the lookup comes first and its result is dropped. The friend
    // controller must exist for the getInstance below, or the list would be skipped.
    ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionFriend::kFunctionType);
    deliver(ZRN_FunctionFriend::getInstance(), zrntest::FriendMessages::friendList({online, away}, 3, 10, 5));
}

// Declared ahead of its body because the task window below needs it before it is defined.
ZRN_ResWindow* mainWindowOf(int type);

// The main window of the task book over the sample player's tasks, as the task list reply
// carries them.
ZRN_ResWindow* taskWindowOfSamplePlayer()
{
    // The player's record has to be in place first: the tasks are made for that player's level and
    // experience, and the window shows them beside the same record.
    loadSamplePlayer();
    const zrntest::SamplePlayer& player = samplePlayer();
    // The tasks are derived from the level and experience of the sample player, so they match what
    // the role record says. The result is an object that can write its own reply, used once below.
    const auto tasks = zrntest::SampleTasks::sample(player.level, player.exp, {});
    // Here the looked-up controller is used directly, through a cast to the receiver interface.
    // The cast gives null when the controller is absent or does not receive messages, and deliver
    // then does nothing.
    deliver(dynamic_cast<ZRN_MsgDeliver*>(
                ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionTask::kFunctionType)),
            tasks->taskInfo());
    // The window is made after the reply is in, so it opens over a filled task list and does not
    // depend on a later refresh.
    return mainWindowOf(ZRN_FunctionTask::kFunctionType);
}

// The partner store the sample player filled; the fixture's teardown clears the others.
void forgetSamplePlayer()
{
    // The clean-up for entries whose loader fills the player's stores. The role record and the bag
    // are left alone here: they stay until the fixture is torn down, so a window built later in
    // the same test can still see them.
    ZRN_PartnerDataCenter::destroyInstance();
}

// The window the factory makes once the loader has filled the stores.
template <class Make>
std::function<ZRN_ResWindow*()> loadedBy(void (*load)(), Make make)
{
    // Load and factory are captured by value, since the returned function outlives this call by
    // far: it sits in the registry until the process ends. Nothing is loaded when the table is
    // built; the loader runs each time the entry is created.
    return [load, make] {
        load();
        // The factories return different window types. The cast gives the lambda a single return
        // type that fits the registry's signature, and a null stays null.
        return static_cast<ZRN_ResWindow*>(make());
    };
}

// The window the factory makes over the sample player's stores.
template <class Make>
std::function<ZRN_ResWindow*()> withSamplePlayer(Make make)
{
    // Shorthand for the loader used most. An entry built with it also needs forgetSamplePlayer as
    // its clean-up, alone or inside a lambda that does more.
    return loadedBy(loadSamplePlayer, make);
}

// The main window of a feature, as its controller makes it.
// A tournament window, as its controller makes it.
ZRN_ResWindow* raceWindow(ZRN_ResWindow* (ZRN_PerfectRaceInterface::*make)())
{
    // The cast turns both a missing controller and one of another type into null, so the single
    // test below covers the two cases.
    auto* race = dynamic_cast<ZRN_PerfectRaceInterface*>(
        ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_PerfectRaceInterface::kFunctionType));
    // The dialog is chosen by a pointer to a member function, so six tournament entries share this
    // helper. It fits only methods without arguments; the two dialogs that take one are written
    // out in the table.
    return race ? (race->*make)() : nullptr;
}

// Used for windows whose class the table cannot create by itself, and for those that need their
// controller. The type is either a class constant such as kFunctionType or the plain number of the
// feature.
ZRN_ResWindow* mainWindowOf(int type)
{
    ZRN_Function* function = ZRN_FunctionManager::getInstance()->getFunctionByType(type);
    // Null comes back when the feature is unknown, when its controller makes no window, and when
    // what it makes is not a ZRN_ResWindow. The gallery asserts on the result, so any of the three
    // stops its test at that entry.
    return function ? dynamic_cast<ZRN_ResWindow*>(function->createMainWindow(nullptr)) : nullptr;
}

// A player of level 1 while a gift's entrance is made: it binds only to a function open for
// the player. The source installed before comes back with the clean-up.
struct LevelOnePlayer : ZRN_RoleLevelSource
{
    // Overrides the level of the loaded role record: while this source is installed, code that
    // asks the source sees 1 and no VIP level, whatever the sample player's level is.
    uint16_t getLevel() const override { return 1; }
    uint8_t getVipLevel() const override { return 0; }
};
// A static object because the source is installed by its address and stays in use after atLevelOne
// has returned, until levelAsBefore takes it out.
LevelOnePlayer g_levelOne;
// A single slot, so the calls must not nest. A second atLevelOne without levelAsBefore in between
// would store g_levelOne itself here, and the source from before would be lost.
const ZRN_RoleLevelSource* g_levelBefore = nullptr;

// Runs a factory with the level-one source in place. It must be paired with levelAsBefore, which
// the two entries that use it give as their clean-up.
ZRN_ResWindow* atLevelOne(const std::function<ZRN_ResWindow*()>& make)
{
    // Read before the install below; afterwards installed() would give back g_levelOne, and there
    // would be nothing to restore.
    g_levelBefore = ZRN_RoleLevelSource::installed();
    ZRN_RoleLevelSource::install(&g_levelOne);
    // The source is still installed when the window is returned. This is intended to last while
    // the window runs its frames, as an entrance that asks for the level again would otherwise get
    // another answer.
    return make();
}

void levelAsBefore()
{
    // Takes out its own source first and then puts back the earlier one, which mirrors the order
    // in which they went in.
    ZRN_RoleLevelSource::uninstall(&g_levelOne);
    // Null means that no source was installed before, and then none is installed now.
    if (g_levelBefore)
        ZRN_RoleLevelSource::install(g_levelBefore);
    // Clears the slot, so a second call does not install an old source again.
    g_levelBefore = nullptr;
}
} // namespace

// The table that tests walk from front to back. It is handed out by reference to a static, so
// names and factories stay valid for the whole process and callers need no copy.
const std::vector<WindowRegistryEntry>& windowRegistry()
{
    // The fields are the class name, the factory, the clean-up and the reason for a blank drawing.
    // Trailing ones may be left out; an entry that has a reason but no clean-up writes nullptr
    // between them. The gallery skips its check for more than two colours when a reason is given,
    // and it still checks the placeholders and the texts. Building the table creates no window.
    static const std::vector<WindowRegistryEntry> entries = {
        // Window framework and shared dialogs.
        {"ZRN_ShowLoadingWindow", [] { return ZRN_ShowLoadingWindow::create(); }},
        {"ZRN_ShowMessageWindow", [] { return ZRN_ShowMessageWindow::create("sweep"); }},
        {"ZRN_LayerDialogMessage", [] { return ZRN_LayerDialogMessage::create(); }},
        {"ZRN_LayerTipsMessage", [] { return ZRN_ResWindow::initialised(new ZRN_LayerTipsMessage()); }},
        {"ZRN_ConmanLayerDetail", [] { return ZRN_ConmanLayerDetail::create(); }},
        {"ZRN_InputLayerEditbox", [] { return ZRN_InputLayerEditbox::create(); }},
        {"ZRN_LayerFunctionRule", [] { return ZRN_ResWindow::initialised(new ZRN_LayerFunctionRule()); }},
        // Icons.
        {"ZRN_IconNodeBase", [] { return ZRN_IconNodeBase::create(); }},
        {"ZRN_ItemNodeIcon", [] { return ZRN_ItemNodeIcon::create(); }},
        {"ZRN_PartnerNodeIcon", [] { return ZRN_PartnerNodeIcon::create(); }},
        {"ZRN_NodeIconUnit", [] { return ZRN_NodeIconUnit::createByTid(samplePartner(), ZRN_NodeIconUnit::kKindPartner); }},
        {"ZRN_IconNodeUnit",
         [] {
             // The null test recurs in the factories that fill their window. A failed create is
             // passed on as null, so the caller's check reports it under the entry's name instead
             // of the factory crashing first.
             ZRN_IconNodeUnit* unit = ZRN_IconNodeUnit::create();
             if (unit) {
                 // The title and the four numbers are filled in because a bare unit would be drawn
                 // with empty texts, and the check for texts beyond the screen skips empty ones.
                 unit->setTitle("柳寒川");
                 unit->setDetail(30, 2, 1, 0);
             }
             return unit;
         }},
        {"ZRN_NodeIcon", [] { return SweepNodeIcon::create(); }},
        {"ZRN_NodeIconProperty", [] { return ZRN_NodeIconProperty::create(2, 150.f); }},
        {"ZRN_NodePlayerIcon", [] { return ZRN_NodePlayerIcon::create(0, true, 0, 0); }},
        // Reward pop-ups.
        {"ZRN_RewardLayerShow", [] { return ZRN_RewardLayerShow::create(); }},
        {"ZRN_LayerIconRewardMore",
         [] {
             // One coin reward is enough to give the pop-up something to list. The array is
             // complete before it is handed to create, so the window is laid out for the one
             // reward.
             engine::RefArray* rewards = engine::RefArray::create();
             rewards->addObject(ZRN_RewardData::createCoin(100));
             return ZRN_LayerIconRewardMore::create(rewards);
         }},
        // List data sources.
        {"ZRN_SelectLayerList", [] { return ZRN_SelectLayerList<engine::Node>::create(); }},
        // Sign-in.
        {"ZRN_LoginBackground", [] { return ZRN_LoginBackground::create(); }, destroySignInSingletons},
        {"ZRN_LayerResourceUpdate", [] { return ZRN_LayerResourceUpdate::create(); }},
        {"ZRN_LayerSceneLoading", [] { return ZRN_LayerSceneLoading::create(); }},
        // Main scene.
        {"ZRN_LayerMainMenu", [] { return ZRN_LayerMainMenu::create(); }},
        {"ZRN_LayerSystemMsg", [] { return ZRN_LayerSystemMsg::create(); }, nullptr, "a broadcast the server pushes"},
        {"ZRN_NoticeMain", [] { return ZRN_NoticeMain::create(); }},
        // Feature framework.
        {"ZRN_FunctionEntrance", [] { return ZRN_FunctionEntrance::create(nullptr); }},
        {"ZRN_RoleLayerLevelUp", [] { return ZRN_RoleLayerLevelUp::create(); }, ZRN_RoleLevelOpenManager::destroyInstance},
        {"ZRN_RoleNodeLevelUp", [] { return ZRN_RoleNodeLevelUp::create(); }},
        // Challenge hall, tasks and achievements.
        {"ZRN_FunctionsLayerMain", [] { return ZRN_FunctionsLayerMain::create(nullptr); }},
        {"ZRN_TaskLayerMain", taskWindowOfSamplePlayer, forgetSamplePlayer},
        {"ZRN_TaskLayerAchievementMain", [] { return ZRN_TaskLayerAchievementMain::create(nullptr); }},
        {"ZRN_TaskNodeUnit", [] { return ZRN_TaskNodeUnit::create(); }},
        {"ZRN_WeekTaskNodeUnit", [] { return ZRN_WeekTaskNodeUnit::create(); }},
        {"ZRN_TaskNodeAchievementUnit", [] { return ZRN_TaskNodeAchievementUnit::create(); }},
        {"ZRN_AchievementNodeDone", [] { return ZRN_AchievementNodeDone::create(); }},
        {"ZRN_TaskNodeEntrance", [] { return ZRN_TaskNodeEntrance::create(nullptr); }},
        {"ZRN_AdventureLayerMain", [] { return ZRN_AdventureLayerMain::create(nullptr); }},
        {"ZRN_AdventureNodeChapter", [] { return ZRN_AdventureNodeChapter::create(); }},
        {"ZRN_AdventureNodeCloud", [] { return ZRN_AdventureNodeCloud::create(); }},
        {"ZRN_AdventureLayerChapter", [] { return ZRN_AdventureLayerChapter::create(); }},
        {"ZRN_AdventureNoderDungeon", [] { return ZRN_AdventureNoderDungeon::create(); }},
        {"ZRN_AbsolvedLayerDungeon", withSamplePlayer(sampleDungeonPopup), forgetSamplePlayer},
        {"ZRN_AbsolvedLayerPerfectRewad", [] { return ZRN_AbsolvedLayerPerfectRewad::create(); }},
        {"ZRN_AbsolvedLayerSweep", [] { return ZRN_AbsolvedLayerSweep::create(); }},
        {"ZRN_OnekeyNodeSaodang", [] { return ZRN_OnekeyNodeSaodang::create(); }},
        {"ZRN_OnekeyNodeSaodangReward", [] { return ZRN_OnekeyNodeSaodangReward::create(); }},
        {"ZRN_AbsolvedNodeEntrance", [] { return ZRN_AbsolvedNodeEntrance::create(nullptr); }},
        {"ZRN_SupplentmentLayerReset", [] { return ZRN_SupplentmentLayerReset::create(); }},
        {"ZRN_AchievementNodeEntrance", [] { return ZRN_AchievementNodeEntrance::create(nullptr, nullptr); }},
        // Trainer road.
        {"ZRN_TrainerRoadLayerMain", [] { return ZRN_TrainerRoadLayerMain::create(nullptr); }},
        {"ZRN_TrainerLayerInfo", [] { return ZRN_TrainerLayerInfo::create(); }},
        {"ZRN_TrainerRoadLayerMap", [] { return ZRN_TrainerRoadLayerMap::create(nullptr); }, nullptr,
         "the road's stages, read from the server"},
        {"ZRN_TrainerRoadNodePass", [] { return ZRN_TrainerRoadNodePass::create(nullptr); }},
        {"ZRN_TrainerRoadNodeBox", [] { return ZRN_TrainerRoadNodeBox::create(nullptr); }},
        {"ZRN_TrainerRoadNodeEntry", [] { return ZRN_TrainerRoadNodeEntry::create(nullptr); }},
        // Arena.
        {"ZRN_PvpLayerMain", loadedBy(loadSampleArena, [] { return mainWindowOf(ZRN_FunctionPvp::kFunctionType); }),
         forgetSamplePlayer},
        {"ZRN_PvpRankNode", [] { return ZRN_PvpRankNode::create(nullptr); }},
        {"ZRN_PvpReportNode", [] { return ZRN_PvpReportNode::create(nullptr); }},
        {"ZRN_WorldBossLayerRewardView", [] { return ZRN_WorldBossLayerRewardView::create(); }},
        {"ZRN_BossRewardUnit", [] { return ZRN_BossRewardUnit::create(); }},
        // Guide and stories.
        {"ZRN_LayerStoryPlayer", [] { return ZRN_LayerStoryPlayer::create(); }},
        // Resource strips.
        {"ZRN_RoleLayerDetail0", [] { return ZRN_RoleLayerDetail0::create(); }},
        {"ZRN_RoleLayerDetail1", [] { return ZRN_RoleLayerDetail1::create(); }},
        {"ZRN_RoleLayerDetail2", [] { return ZRN_RoleLayerDetail2::create(); }},
        {"ZRN_RoleLayerDetail3", [] { return ZRN_RoleLayerDetail3::create(); }},
        {"ZRN_RoleLayerDetail4", [] { return ZRN_RoleLayerDetail4::create(); }},
        {"ZRN_RoleLayerDetail5", [] { return ZRN_RoleLayerDetail5::create(); }},
        // Home screen and entrances.
        {"ZRN_LayerHome", [] { return ZRN_LayerHome::create(nullptr); }},
        {"ZRN_HomeNodeEntry", [] { return ZRN_HomeNodeEntry::create(nullptr); }},
        {"ZRN_WorldNodeEntrance", [] { return ZRN_WorldNodeEntrance::create(nullptr); }},
        {"ZRN_NodeHoverEntry", [] { return ZRN_NodeHoverEntry::create(nullptr); }},
        {"ZRN_NodeBannerEntrance", [] { return ZRN_NodeBannerEntrance::create(nullptr); }},
        {"ZRN_FunctionBannerEntrance", [] { return ZRN_FunctionBannerEntrance::create(nullptr); }},
        {"ZRN_NodeFunctionArchitecture", [] { return ZRN_NodeFunctionArchitecture::create(nullptr); }},
        // Formation.
        {"ZRN_FormationLayerMain", withSamplePlayer([] { return mainWindowOf(ZRN_FunctionFormation::kFunctionType); }), forgetSamplePlayer},
        {"ZRN_FormationNodeSelect", [] { return ZRN_FormationNodeSelect::create(); }},
        {"ZRN_FormationNodeEntrance", [] { return ZRN_FormationNodeEntrance::create(nullptr); }},
        {"ZRN_FormationLayerAdjust", withSamplePlayer([] { return ZRN_ResWindow::initialised(new ZRN_FormationLayerAdjust()); }), forgetSamplePlayer},
        {"ZRN_FormationNodeAdjustPartner", [] { return ZRN_FormationNodeAdjustPartner::create(); }},
        {"ZRN_TeamLayerCompare", withSamplePlayer([] { return ZRN_TeamLayerCompare::create(); }), forgetSamplePlayer},
        {"ZRN_TeamNodeCompare",
         [] {
             // The row is one partner, so samplePartner gives the id and loads the table behind
             // it. The other two values are fixed, and the row needs none of the player's stores.
             ZRN_TeamNodeCompare* row = ZRN_TeamNodeCompare::create();
             if (row)
                 row->setDetail(samplePartner(), 30, 2);
             return row;
         }},
        {"ZRN_FormationNodeShow", [] { return ZRN_FormationNodeShow::create(); }},
        {"ZRN_ItemLayerShow", withSamplePlayer([] { return ZRN_ItemLayerShow::create(); }), forgetSamplePlayer},
        // Handbook.
        {"ZRN_HandBookLayerMain", [] { return ZRN_ResWindow::initialised(new ZRN_HandBookLayerMain()); }},
        {"ZRN_HandBookNodeIcon", [] { return ZRN_HandBookNodeIcon::create(); }},
        {"ZRN_HandBookNodeTitle",
         [] {
             // The title gets its type and star after it is created, so that the drawing shows a
             // filled heading and not just its background.
             ZRN_HandBookNodeTitle* title = ZRN_HandBookNodeTitle::create();
             if (title)
                 title->setTypeStar(1, 5);
             return title;
         }},
        {"ZRN_HandBookNodeEntrance", [] { return ZRN_HandBookNodeEntrance::create(nullptr); }},
        // Item detail windows.
        {"ZRN_ItemLayerContainer",
         withSamplePlayer([] {
             // The uid has to belong to the sample player's bag. withSamplePlayer fills that bag
             // before this lambda runs, and the uid would not be found in the store without it.
             ZRN_ItemLayerContainer* container = ZRN_ItemLayerContainer::create();
             if (container)
                 container->setItemData(ZRN_ItemDataCenter::getInstance()->queryItemByUid(990032));
             return container;
         }),
         forgetSamplePlayer},
        {"ZRN_ItemLayerMain", [] { return ZRN_ItemLayerMain::create(); }},
        {"ZRN_ItemNodeDetailDesc", [] { return ZRN_ItemNodeDetailDesc::create(); }},
        {"ZRN_ItemNodeDetailScrollIcon",
         [] {
             // Three things have to hold before the picture is set: the icon exists, an item
             // source is installed, and that source knows item 311. The gallery installs the
             // source in its SetUp. If one is missing the icon is returned without a picture.
             ZRN_ItemNodeDetailScrollIcon* icon = ZRN_ItemNodeDetailScrollIcon::create();
             if (icon)
                 if (const ZRN_IconItemSource* items = ZRN_IconItemSource::installed())
                     if (ZRN_ItemTemplate* item = items->getItemTemplate(311))
                         icon->setIcon(item->getIcon());
             // Even with its picture set the icon may draw nothing here, because another window
             // brings the sheet. The reason given below keeps the colour check from failing on it.
             return icon;
         },
         nullptr, "the item's pictures, whose sheet the detail window loads"},
        // Partner lists, cards and the partner detail window with its panels.
        {"ZRN_NodePartnerCard", [] { return ZRN_NodePartnerCard::createByTid(samplePartner(), 0); }},
        {"ZRN_NodePartnerCardUnit", [] { return ZRN_NodePartnerCardUnit::createByTid(samplePartner()); }},
        {"ZRN_NodePartnerCardUnit2", [] { return ZRN_NodePartnerCardUnit2::create(); }},
        {"ZRN_NodeRewardPartner",
         [] {
             // The reward is made of a kind, an id and an amount, here one sample partner. The
             // call to samplePartner among the arguments also loads the table, before the node is
             // created from the reward.
             return ZRN_NodeRewardPartner::create(
                 ZRN_RewardData::create(ZRN_RewardData::kKindPartner, samplePartner(), 1));
         }},
        {"ZRN_PartnerNodeMain", [] { return ZRN_PartnerNodeMain::create(); }},
        {"ZRN_PartnerLayerMain", withSamplePlayer([] { return ZRN_PartnerLayerMain::create(); }), forgetSamplePlayer},
        {"ZRN_CardLayerDetailNew", [] { return ZRN_CardLayerDetailNew::create(); }},
        {"ZRN_CardLayerDetailProperty", [] { return ZRN_CardLayerDetailProperty::create(); }},
        {"ZRN_CardNodeDetailBasic", [] { return ZRN_CardNodeDetailBasic::create(); }},
        {"ZRN_CardNodeDetailFate", [] { return ZRN_CardNodeDetailFate::create(); }},
        {"ZRN_CardNodeDetailContainer", [] { return ZRN_CardNodeDetailContainer::create(); }},
        {"ZRN_CardNodeDetailSkill", [] { return ZRN_CardNodeDetailSkill::create(); }},
        {"ZRN_CardNodeDetailJiban", [] { return ZRN_CardNodeDetailJiban::create(); }},
        {"ZRN_CardNodeDetailTalents", [] { return ZRN_CardNodeDetailTalents::create(); }},
        {"ZRN_CardNodeDetailDescription", [] { return ZRN_CardNodeDetailDescription::create(); }},
        // Partner culture: the window, its panels, the rank-up result and where-to-obtain.
        {"ZRN_CardLayerCulture", [] { return ZRN_CardLayerCulture::create(); }},
        {"ZRN_CardNodeLevelUp", [] { return ZRN_CardNodeLevelUp::create(); }},
        {"ZRN_CardNodeEnhance", [] { return ZRN_CardNodeEnhance::create(); }},
        {"ZRN_CardEnhanceExplore", [] { return ZRN_CardEnhanceExplore::create(); }},
        {"ZRN_DebrisLayerCollect",
         withSamplePlayer([] {
             // A different uid from the one of the item container above, but under the same rule:
             // it must be in the sample bag, which the wrapper has loaded by now.
             ZRN_DebrisLayerCollect* collect = ZRN_DebrisLayerCollect::create();
             if (collect)
                 collect->setItemData(ZRN_ItemDataCenter::getInstance()->queryItemByUid(990022));
             return collect;
         }),
         forgetSamplePlayer},
        {"ZRN_CardLayerStore", withSamplePlayer([] { return ZRN_CardLayerStore::create(); }), forgetSamplePlayer},
        {"ZRN_CardNodePolish", [] { return ZRN_CardNodePolish::create(); }},
        {"ZRN_OnekeyNodePolish", [] { return ZRN_OnekeyNodePolish::create(); }},
        // Item cells, upgrade and refine windows.
        {"ZRN_NodeItemUnit", [] { return ZRN_NodeItemUnit::create(); }},
        {"ZRN_NodeDebrisUnit", [] { return ZRN_NodeDebrisUnit::create(false); }},
        {"ZRN_LayerItemUse", [] { return ZRN_LayerItemUse::create(); }},
        // Supplements and the quantity picker of the shops.
        {"ZRN_SupplentmentLayerMain", [] { return ZRN_SupplentmentLayerMain::create(); }},
        {"ZRN_SupplementLayerSet", [] { return ZRN_SupplementLayerSet::create(); }},
        {"ZRN_LayerBuyNumberInput", [] { return ZRN_LayerBuyNumberInput::create(10001); }},
        // Money drawing.
        {"ZRN_MoneyDrawingLayerMain", [] { return mainWindowOf(305); }},
        {"ZRN_MoneyDrawingLayerMulity", [] { return ZRN_MoneyDrawingLayerMulity::create(); }},
        {"ZRN_MoneyDrawingEffective", [] { return ZRN_MoneyDrawingEffective::create(); }},
        {"ZRN_OnekeyNodeDrawMoney", [] { return ZRN_OnekeyNodeDrawMoney::create(); }},
        {"ZRN_ChangeCoinNodeEntrance",
         [] {
             // The entrance is bound to controller 305, the same one that makes the money drawing
             // window a few entries above.
             return ZRN_ChangeCoinNodeEntrance::create(ZRN_FunctionManager::getInstance()->getFunctionByType(305));
         }},
        // The shop window and its item page.
        {"ZRN_ShopLayerMain", loadedBy(loadSampleShops, [] { return ZRN_ShopLayerMain::create(ZRN_FunctionShop::getInstance()); }),
         forgetSamplePlayer},
        {"ZRN_ItemShopLayer", loadedBy(loadSampleShops, [] { return ZRN_ItemShopLayer::create(ZRN_FunctionItemShop::getInstance()); }),
         forgetSamplePlayer},
        {"ZRN_NodeItemShopUnit", [] { return ZRN_NodeItemShopUnit::create(nullptr); }},
        // The black-market and reputation-shop pages and their slot cell.
        {"ZRN_BadgeShopLayer", loadedBy(loadSampleShops, [] { return ZRN_BadgeShopLayer::create(ZRN_FunctionBadgeShop::getInstance()); }),
         forgetSamplePlayer},
        {"ZRN_TreasureShopLayer", loadedBy(loadSampleShops, [] { return ZRN_TreasureShopLayer::create(ZRN_FunctionTreasureShop::getInstance()); }),
         forgetSamplePlayer},
        {"ZRN_ShopNodeGoods", [] { return ZRN_ShopNodeGoods::create(nullptr); }},
        {"ZRN_ShopNodeEntrance", [] { return ZRN_ShopNodeEntrance::create(nullptr); }},
        // Recruit: the window, its boxes, the result windows and the card effects.
        {"ZRN_ToyLayerMainNew", [] { return mainWindowOf(203); }},
        {"ZRN_ToyNodeMainNew", [] { return ZRN_ToyNodeMainNew::create(); }},
        {"ZRN_ToyLayerRewardOne", [] { return ZRN_ToyLayerRewardOne::create(); }},
        {"ZRN_ToyLayerRewardTen", [] { return ZRN_ToyLayerRewardTen::create(); }},
        {"ZRN_ToyLayer20Ex", [] { return ZRN_ToyLayer20Ex::create(); }},
        {"ZRN_LayerRewardTen", [] { return ZRN_LayerRewardTen::create({}); }},
        {"ZRN_ToyReward10_1", [] { return ZRN_ToyReward10_1::create(); }},
        {"ZRN_ToyStartRewardShow", [] { return ZRN_ToyStartRewardShow::create(); }},
        {"ZRN_ToyRewardShow", [] { return ZRN_ToyRewardShow::create(); }},
        // Equipment detail and exchange.
        {"ZRN_ItemLayerDetailMain",
         withSamplePlayer([] {
             // The window shows a piece of equipment that somebody wears, so the piece is searched
             // for by its wearer and not named by a uid. If the sample player wore nothing, the
             // window would be returned without data.
             ZRN_ItemLayerDetailMain* detail = ZRN_ItemLayerDetailMain::create();
             if (detail)
                 if (ZRN_ItemData* piece = sampleWornPiece())
                     detail->setItemData(piece);
             return detail;
         }),
         forgetSamplePlayer},
        {"ZRN_ItemNodeBasicDesc", [] { return ZRN_ItemNodeBasicDesc::create(); }},
        {"ZRN_ItemNodeBasicEnhance", [] { return ZRN_ItemNodeBasicEnhance::create(); }},
        {"ZRN_ItemLayerExchangeEquip", [] { return ZRN_ItemLayerExchangeEquip::create(); }},
        {"ZRN_LayerListItemEnhance", [] { return ZRN_LayerListItemEnhance::create(0); }},
        {"ZRN_ItemNodeDetailSuit", [] { return ZRN_ItemNodeDetailSuit::create(); }},
        {"ZRN_NodeSuitName",
         [] {
             // The name is set after creation together with a number, so that the row has a text
             // to lay out; without it the text check would have nothing to measure.
             ZRN_NodeSuitName* name = ZRN_NodeSuitName::create();
             if (name)
                 name->setName("青霜套装", 4);
             return name;
         }},
        {"ZRN_NodeSuitProperty",
         [] {
             // The document dies with this lambda, and its elements with it. Whatever the bonus
             // data keeps must therefore be copied out of the XML while it is created, since the
             // node lives on after the return.
             tinyxml2::XMLDocument bonus;
             // A raw string, so the quotes of the attributes need no escapes. The root element is
             // the bonus itself, with a needAmount of 2 and two attributes below it, which gives
             // the row two properties to show.
             bonus.Parse(R"(<activate needAmount="2"><attr type="1" Value="120"/><attr type="13" Value="550"/></activate>)");
             // The data object is made from the root element and goes straight into the node. The
             // second argument, 4, is separate from the needAmount of 2 in the text.
             ZRN_NodeSuitProperty* node = ZRN_NodeSuitProperty::create(ZRN_SuitActivateData::create(bonus.RootElement()), 4);
             if (node)
                 node->activate(true);
             // The row is switched to its active look above before it is returned, so that is the
             // state the gallery draws.
             return node;
         }},
        // Where-to-obtain rows.
        {"ZRN_ItemNodeCollect", [] { return ZRN_ItemNodeCollect::create(0); }},
        {"ZRN_DebrisNodeNone", [] { return ZRN_DebrisNodeNone::create(); }},
        // Bag window and its entrances.
        {"ZRN_LayerStoreHouse", withSamplePlayer([] { return ZRN_LayerStoreHouse::createByPage(ZRN_LayerStoreHouse::kPageItem); }), forgetSamplePlayer},
        {"ZRN_NodeStoreHouseEntrance", [] { return ZRN_NodeStoreHouseEntrance::create(nullptr); }},
        {"ZRN_NodeEquipEntrance", [] { return ZRN_NodeEquipEntrance::create(nullptr); }},
        {"ZRN_StrengthEquipDone", [] { return ZRN_StrengthEquipDone::create(); }, nullptr,
         "the strengthening window starting its effect"},
        {"ZRN_EquipLayerInfo", [] { return ZRN_EquipLayerInfo::create(); }},
        {"ZRN_EquipLayerUpdate", [] { return ZRN_EquipLayerUpdate::create(); }},
        {"ZRN_EquipNodeStrengthen", [] { return ZRN_EquipNodeStrengthen::create(); }},
        {"ZRN_OnekeyNodeStrengthen", [] { return ZRN_OnekeyNodeStrengthen::create(); }},
        {"ZRN_EquipNodeEnhance", [] { return ZRN_EquipNodeEnhance::create(); }},
        {"ZRN_EquipLayerEnhanceSelect", [] { return ZRN_EquipLayerEnhanceSelect::create(); }},
        {"ZRN_OnekeyNodeEnhance", [] { return ZRN_OnekeyNodeEnhance::create(); }},
        // Daily challenges and explore: the main windows are built by their controllers.
        {"ZRN_BattleCoinMain", [] { return mainWindowOf(505); }},
        {"ZRN_DiyuqingbingMain", [] { return mainWindowOf(507); }},
        {"ZRN_BattleCoinSelectModeLayer", [] { return ZRN_BattleCoinSelectModeLayer::create(); }},
        {"ZRN_BattleCoinModeNode", [] { return ZRN_BattleCoinModeNode::create(); }},
        {"ZRN_CheckCaseLayerMain", [] { return mainWindowOf(501); }},
        {"ZRN_CheckCaseNodeReward",
         [] { return ZRN_CheckCaseNodeReward::create(engine::RefPtr<ZRN_CheckCaseRewardData>::adopt(new ZRN_CheckCaseRewardData()).get()); }},
        {"ZRN_OnekeyNodeFishing", [] { return ZRN_OnekeyNodeFishing::create(); }},
        {"ZRN_OnekeyNodeFishingReward", [] { return ZRN_OnekeyNodeFishingReward::create(); }},
        // World boss: the main window is built by its controller, over the open event.
        {"ZRN_WorldBossLayerMain", loadedBy(loadSampleWorldBoss, [] { return mainWindowOf(502); }), forgetSamplePlayer},
        {"ZRN_WorldBossNodeBuffer", [] { return ZRN_WorldBossNodeBuffer::create(); }},
        {"ZRN_WorldBossNodeDamage",
         [] {
             // The row draws the name and damage it is given, so both are set by hand here. The
             // event loaded for the boss window plays no part, and no clean-up is needed for it.
             ZRN_WorldBossNodeDamage* damage = ZRN_WorldBossNodeDamage::create();
             if (damage) {
                 damage->setRoleName("青石客");
                 damage->setDamage(12345);
             }
             return damage;
         }},
        {"ZRN_WorldBossLayerAddBuffer", [] { return ZRN_WorldBossLayerAddBuffer::create(); },
         ZRN_WorldBossSystem::destroyInstance},
        {"ZRN_WorldBossLayerDamageRank", [] { return ZRN_WorldBossLayerDamageRank::create(); }},
        {"ZRN_BossDamageRankUnit", [] { return ZRN_BossDamageRankUnit::create(); }},
        // Ranking tournament.
        {"ZRN_LayerPerfectRaceMain", [] { return mainWindowOf(ZRN_PerfectRaceInterface::kFunctionType); }},
        {"ZRN_LayerPerfectRaceApply", [] { return raceWindow(&ZRN_PerfectRaceInterface::createApplyDialog); }},
        {"ZRN_LayerPerfectRaceRule", [] { return ZRN_LayerPerfectRaceRule::create(); }},
        {"ZRN_LayerRaceGuess", [] { return raceWindow(&ZRN_PerfectRaceInterface::createGuessDialog); }},
        {"ZRN_LayerGroupHistoryRecord", [] { return raceWindow(&ZRN_PerfectRaceInterface::createGroupRecordDialog); }},
        {"ZRN_LayerFinalHistoryRecord",
         [] {
             // Written out because createFinalRecordDialog takes an argument and so does not fit
             // raceWindow's pointer type. The lookup and the null case are the same as there.
             auto* race = dynamic_cast<ZRN_PerfectRaceInterface*>(
                 ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_PerfectRaceInterface::kFunctionType));
             return race ? race->createFinalRecordDialog(nullptr) : nullptr;
         }},
        {"ZRN_LayerSelfRaceRecord", [] { return raceWindow(&ZRN_PerfectRaceInterface::createSelfRaceRecordDialog); }},
        {"ZRN_LayerGroupRecordLive", [] { return raceWindow(&ZRN_PerfectRaceInterface::createGroupLivingDialog); }},
        {"ZRN_LayerFinalRecordLive", [] { return raceWindow(&ZRN_PerfectRaceInterface::createFinalLivingDialog); }},
        {"ZRN_LayerGroupPlayerList",
         [] {
             // The other dialog with an argument, here group 1. As above, a missing controller
             // gives a null window and not a crash.
             auto* race = dynamic_cast<ZRN_PerfectRaceInterface*>(
                 ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_PerfectRaceInterface::kFunctionType));
             return race ? race->createGroupPlayerDialog(1) : nullptr;
         }},
        {"ZRN_NodePerfectRacePlayerHead", [] { return ZRN_NodePerfectRacePlayerHead::create(nullptr); }},
        {"ZRN_NodeSelectControl", [] { return ZRN_NodeSelectControl::create(); }},
        {"ZRN_NodeSelectCoin", [] { return ZRN_NodeSelectCoin::create(); }},
        {"ZRN_NodeSelectPlayer", [] { return ZRN_NodeSelectPlayer::create(); }},
        {"ZRN_NodeGroupRecordLive", [] { return ZRN_NodeGroupRecordLive::create(nullptr); }},
        {"ZRN_NodeFinalRecordLive", [] { return ZRN_NodeFinalRecordLive::create(nullptr); }},
        {"ZRN_NodePerfectRaceRround", [] { return ZRN_NodePerfectRaceRround::create(0); }},
        {"ZRN_NodePerfectRacePlayer", [] { return ZRN_NodePerfectRacePlayer::create(nullptr); }},
        {"ZRN_PerfectRaceEntrance",
         [] {
             // The entrance needs the tournament controller in its own type, hence the cast. It is
             // built only when the controller was found, unlike several other entrances in this
             // table that are created with a null function.
             auto* race = dynamic_cast<ZRN_PerfectRaceInterface*>(
                 ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_PerfectRaceInterface::kFunctionType));
             return race ? ZRN_PerfectRaceEntrance::create(race) : nullptr;
         }},
        // Friends: the window (built by its controller), its rows and the entrance.
        {"ZRN_FriendLayerMain",
         [] {
             // The friends are delivered before the window is asked for, so its first page opens
             // with two rows. This loader leaves the sample player's partner store alone, which is
             // why the entry has no clean-up.
             loadSampleFriends();
             return mainWindowOf(ZRN_FunctionFriend::kFunctionType);
         }},
        {"ZRN_FriendNodeList", [] { return ZRN_FriendNodeList::create(); }},
        {"ZRN_FriendNodeEnergy", [] { return ZRN_FriendNodeEnergy::create(); }},
        {"ZRN_FriendNodeChanllenge", [] { return ZRN_FriendNodeChanllenge::create(); }},
        {"ZRN_FriendNodeAdd", [] { return ZRN_FriendNodeAdd::create(); }},
        {"ZRN_FriendNodeEntrance", [] { return ZRN_FriendNodeEntrance::create(nullptr); }},
        // Compose.
        {"ZRN_ComposeLayerMain", [] { return ZRN_ResWindow::initialised(new ZRN_ComposeLayerMain()); }},
        {"ZRN_ComposeExplore", [] { return ZRN_ComposeExplore::create(nullptr); }},
        {"ZRN_ComposeLayerReward", [] { return ZRN_ComposeLayerReward::create(); }},
        {"ZRN_ComposeNodeEntrance", [] { return ZRN_ComposeNodeEntrance::create(nullptr); }},
        // The activity centre, its banners and its home entrance.
        {"ZRN_ActivityLayerMainNew",
         [] {
             // The stand-in's activities open today with the sample player's states, as the
             // loading's replies and the push after the notice bring them.
             loadSamplePlayer();
             // The schedule is made once and shared by the four frames below, so the activities
             // they speak of and the list that announces them agree with each other. Its clock is
             // a fresh one, made for this call.
             const auto schedule = zrntest::ActivityMessages::sampleSchedule(std::make_shared<zrntest::StandInClock>());
             // This frame and the next combine the schedule with a state worked out from the
             // sample player, so they carry both what is on offer and how far the player has come.
             deliverToControllers(zrntest::LuckyMessages::infoFrame(*schedule, *zrntest::LuckyMessages::State::of(samplePlayer())));
             deliverToControllers(zrntest::ActivityMessages::qixiaFrame(
                 *schedule, *zrntest::ActivityMessages::State::of(samplePlayer())));
             // This one needs the schedule alone, as no state of the player is passed.
             deliverToControllers(zrntest::ActivityMessages::doubleRechargeFrame(*schedule));
             // The list goes last, once the details of the single activities have been delivered.
             // Controllers that react to it find those details in place.
             deliverToControllers(schedule->listFrame());
             // Asked for after all four frames, so the centre builds its banners from the full
             // list when it opens.
             return mainWindowOf(ZRN_FunctionAllActivity::kFunctionType);
         },
         [] {
             // The activities the list made go; the centre's table stays for the later windows.
             ZRN_Singleton<ZRN_ActivityCenter>::getInstance()->setActivityList({});
             // Also needed here because the factory called loadSamplePlayer directly instead of
             // through withSamplePlayer. The list is emptied first, while the player's stores are
             // still there.
             forgetSamplePlayer();
         }},
        {"ZRN_ActivityNodeEntranceNew", [] { return ZRN_ActivityNodeEntranceNew::create(); }},
        {"ZRN_ActivityQixiaEntrance", [] { return ZRN_ActivityQixiaEntrance::create(); }},
        {"ZRN_ActivityBreakEggEntrance", [] { return ZRN_ActivityBreakEggEntrance::create(); }},
        {"ZRN_ActivityMammonEntrance", [] { return ZRN_ActivityMammonEntrance::create(); }},
        {"ZRN_ActivityLayerBreakEgg", [] { return ZRN_ActivityLayerBreakEgg::create(); }},
        {"ZRN_EffectBreakEgg", [] { return ZRN_EffectBreakEgg::create(); }},
        {"ZRN_ActivityLayerMammon", [] { return ZRN_ActivityLayerMammon::create(); }},
        // The welfare list: its window, tabs, pane, header, rows and home entrance; the exchange
        // pop-up and its rows; the festival's banner and pane.
        {"ZRN_ActivityLayerMain", [] { return mainWindowOf(ZRN_FunctionActivity::kFunctionType); }},
        {"ZRN_FuliNodeEntrance", [] { return ZRN_FuliNodeEntrance::create(); }},
        {"ZRN_ActivityLayerDetail", [] { return ZRN_ActivityLayerDetail::create(nullptr); }},
        {"ZRN_ActivityNodeDesc", [] { return ZRN_ActivityNodeDesc::create(nullptr); }},
        {"ZRN_ActivityNodeDraw", [] { return ZRN_ActivityNodeDraw::create(nullptr); }},
        {"ZRN_ActivityNodeEntrance",
         [] {
             // The welfare controller makes its own entrance. A missing controller gives null, and
             // so does an entrance that is not a ZRN_ResWindow, so the caller has one failed
             // result to check.
             ZRN_FunctionActivity* welfare = ZRN_FunctionActivity::getInstance();
             return welfare ? dynamic_cast<ZRN_ResWindow*>(welfare->createEntrance()) : nullptr;
         }},
        {"ZRN_ActivityLayerExchange", [] { return ZRN_ActivityLayerExchange::create(0); }},
        {"ZRN_ActivityNodeExchange", [] { return ZRN_ActivityNodeExchange::create(); }},
        {"ZRN_ActivityFestivalNodeEntrance", [] { return ZRN_ActivityFestivalNodeEntrance::create(); }},
        {"ZRN_ActivityLayerFestival",
         [] {
             // The pane wants the festival controller in its own type. If the lookup gives
             // something else the cast yields null, and create is then called with null.
             return ZRN_ActivityLayerFestival::create(dynamic_cast<ZRN_FunctionFestival*>(
                 ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionFestival::kFunctionType)));
         }},
        {"ZRN_ActivityLayerTfkz", [] { return ZRN_ActivityLayerTfkz::create(); }},
        {"ZRN_ActivityTfkzNodeEntrance", [] { return ZRN_ActivityTfkzNodeEntrance::create(); }},
        {"ZRN_ActivityLayerMonthCard", [] { return ZRN_ActivityLayerMonthCard::create(); }},
        {"ZRN_ActivityMonthCardEntrance", [] { return ZRN_ActivityMonthCardEntrance::create(); }},
        {"ZRN_ActivityLayerToyDiscount", [] { return ZRN_ActivityLayerToyDiscount::create(); }},
        {"ZRN_ActivityToyDiscountEntrance", [] { return ZRN_ActivityToyDiscountEntrance::create(); }},
        {"ZRN_ActivityLayerDoubleRecharge", [] { return ZRN_ActivityLayerDoubleRecharge::create(); }},
        {"ZRN_ActivityDoubleRechargeEntrance", [] { return ZRN_ActivityDoubleRechargeEntrance::create(); }},
        {"ZRN_ActivityLayerQixia", [] { return ZRN_ActivityLayerQixia::create(10012); }},
        {"ZRN_QixiaLayerRewardView", [] { return ZRN_QixiaLayerRewardView::create(); }},
        {"ZRN_QixiaRewardUnit", [] { return ZRN_QixiaRewardUnit::create(); }},
        // The VIP gift: its window (function 303), a pack row and its banner.
        {"ZRN_VipGiftMain", [] { return mainWindowOf(303); }},
        {"ZRN_NodeVipGift", [] { return ZRN_NodeVipGift::create(); }},
        {"ZRN_VipGiftEntry", [] { return ZRN_VipGiftEntry::create(ZRN_FunctionManager::getInstance()->getFunctionByType(303)); }},
        {"ZRN_ActivityVipGiftNodeEntrance", [] { return ZRN_ActivityVipGiftNodeEntrance::create(); }},
        // The open-server fund: its window (function 311), a tier row, its banner and its hanging icon.
        {"ZRN_KaifujijinMain", [] { return mainWindowOf(311); }},
        {"ZRN_NodeKaifujijin", [] { return ZRN_NodeKaifujijin::create(); }},
        {"ZRN_ActivityKaifujijinNodeEntrance", [] { return ZRN_ActivityKaifujijinNodeEntrance::create(); }},
        {"ZRN_KaifujijinEntry", [] { return ZRN_KaifujijinEntry::create(ZRN_FunctionManager::getInstance()->getFunctionByType(311)); }},
        {"ZRN_AllActivityNodeEntrance",
         [] {
             // The same pattern as the festival pane: look up by type, cast to the derived
             // controller, pass it on. The controller is the one that makes the activity centre's
             // window further up.
             return ZRN_AllActivityNodeEntrance::create(dynamic_cast<ZRN_FunctionAllActivity*>(
                 ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionAllActivity::kFunctionType)));
         }},
        // The daily gifts: level and online gift, login reward and sign-in.
        {"ZRN_ActivityNode", [] { return ZRN_ActivityNode::create(); }},
        {"ZRN_ActivityNodeLevelRewards", [] { return ZRN_ActivityNodeLevelRewards::create(); }},
        {"ZRN_ActivityNodeOnlineRewards", [] { return ZRN_ActivityNodeOnlineRewards::create(); }},
        {"ZRN_ActivityNodeLogin", [] { return ZRN_ActivityNodeLogin::create(); }},
        {"ZRN_ActivityLayerLevelRewards", [] { return ZRN_ActivityLayerLevelRewards::create(); }},
        {"ZRN_ActivityLayerOnlineRewards", [] { return ZRN_ActivityLayerOnlineRewards::create(); }},
        {"ZRN_ActivityLayerLoginRewards",
         [] {
             // The pane is created without a controller and gets it in a second step. It is
             // returned as it is when create fails, and setLoginFunction receives null when the
             // controller is not of the expected type.
             ZRN_ActivityLayerLoginRewards* pane = ZRN_ActivityLayerLoginRewards::create();
             if (pane)
                 pane->setLoginFunction(dynamic_cast<ZRN_FunctionLoginReward*>(
                     ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionLoginReward::kFunctionType)));
             return pane;
         }},
        {"ZRN_ActivityLevelNodeEntrance", [] { return ZRN_ActivityLevelNodeEntrance::create(); }},
        {"ZRN_ActivityOnlineNodeEntrance", [] { return ZRN_ActivityOnlineNodeEntrance::create(); }},
        {"ZRN_ActivityLoginNodeEntrance", [] { return ZRN_ActivityLoginNodeEntrance::create(); }},
        {"ZRN_ActivitySignNodeEntrance", [] { return ZRN_ActivitySignNodeEntrance::create(); }},
        {"ZRN_SignNodeItemView", [] { return ZRN_SignNodeItemView::create(); }},
        {"ZRN_ActivityLayerSign", [] { return mainWindowOf(ZRN_FunctionSign::kFunctionType); }},
        {"ZRN_SignNodeEntrance",
         [] {
             // No cast is needed here, because this entrance takes the controller by the type the
             // manager returns.
             return ZRN_SignNodeEntrance::create(
                 ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionSign::kFunctionType));
         }},
        // The carnival: its window, rows, discount pane, help and home entrance.
        {"ZRN_MerryOpenServiceLayer", [] { return mainWindowOf(319); }},
        {"ZRN_MerryOpenServiceNode", [] { return ZRN_MerryOpenServiceNode::create(); }, nullptr,
         "a carnival day's welfare draw"},
        {"ZRN_MerryTaskNode", [] { return ZRN_MerryTaskNode::create(); }, nullptr, "a carnival day's task"},
        {"ZRN_MerryOpenServiceDiscount", [] { return ZRN_MerryOpenServiceDiscount::create(); }},
        {"ZRN_MerryHelpLayer", [] { return ZRN_MerryHelpLayer::create(); }},
        {"ZRN_MerryOpenServiceEntrance",
         [] { return ZRN_MerryOpenServiceEntrance::create(ZRN_FunctionMerryOpenService::getInstance()); }, nullptr,
         "the carnival's days, read from the server (it hides outside them)"},
        // The next-day and first-recharge gifts: windows and home entrances.
        {"ZRN_ActivityLayerCrlq", [] { return mainWindowOf(ZRN_FunctionCrlq::kFunctionType); }},
        {"ZRN_ActivityLayerFirstRecharge", [] { return ZRN_ActivityLayerFirstRecharge::create(); }},
        {"ZRN_ActivityCrlqNodeEntrance",
         [] {
             // The create call sits inside the inner lambda on purpose: atLevelOne runs it after
             // the level-one source is installed. Were the entrance created first and passed in,
             // it would bind against the level of the earlier source.
             return atLevelOne([] { return ZRN_ActivityCrlqNodeEntrance::create(ZRN_FunctionCrlq::getInstance()); });
         },
         levelAsBefore},
        {"ZRN_ActivityFirstRechargeNodeEntrance",
         [] {
             // The same arrangement as for the next-day gift above, with the same clean-up. Since
             // levelAsBefore has run between the two entries, this call saves the right source
             // again.
             return atLevelOne([] {
                 return ZRN_ActivityFirstRechargeNodeEntrance::create(ZRN_FunctionFirstRecharge::getInstance());
             });
         },
         levelAsBefore},
        // Battle.
        {"ZRN_BattleLayerMain", [] { return ZRN_BattleLayerMain::create(); }},
        {"ZRN_BattleRuningLayer", [] { return ZRN_BattleRuningLayer::create(); }},
        {"ZRN_BattleFighter", sampleFighter, ZRN_PartnerTemplateData::destroyInstance},
        {"ZRN_EffectiveNodeDamage",
         [] {
             // The number is set, but its digits are still transparent until the fighter starts
             // the rise. That is why this entry gives a reason and is excused from the colour
             // check.
             ZRN_EffectiveNodeDamage* damage = ZRN_EffectiveNodeDamage::create();
             if (damage)
                 damage->setData(1234, true);
             return damage;
         },
         nullptr, "the fighter's hit starting its rise (the digits fade in with it)"},
        {"ZRN_BattleFighterDead", [] { return ZRN_BattleFighterDead::create(); }},
        {"ZRN_BattleNodeSkillName",
         [] {
             // The banner is made of its text, so a name is set before the return; the gallery
             // also measures that text against the edges of the screen.
             ZRN_BattleNodeSkillName* name = ZRN_BattleNodeSkillName::create();
             if (name)
                 name->setSkillName("寒江剑意");
             return name;
         }},
        {"ZRN_BattleLayerMoqiDescription", [] { return ZRN_BattleLayerMoqiDescription::create(); }},
        {"ZRN_BattleNodeMustKill", [] { return ZRN_BattleNodeMustKill::create(); }},
        {"ZRN_BattleAniHTBianhua", [] { return ZRN_BattleAniHTBianhua::create(); }},
        {"ZRN_LayerCombineSkill",
         [] {
             // The picture is chosen by the number given to create, and the name is laid over it
             // afterwards. If there is no picture for the number, create may fail, and the null is
             // passed on.
             ZRN_LayerCombineSkill* picture = ZRN_LayerCombineSkill::create(3);
             if (picture)
                 picture->setSkillName("伏虎罗汉");
             return picture;
         }},
        {"ZRN_SkillLayerAnimation", [] { return ZRN_SkillLayerAnimation::create(); }, nullptr,
         "the avatars and the veil of a combined skill, brought by the stage"},
        {"ZRN_ResultLayerWin", withSamplePlayer([] { return withArenaResult(ZRN_ResultLayerWin::create()); }),
         [] { forgetArenaResult(); forgetSamplePlayer(); }},
        {"ZRN_ResultLayerLose", withSamplePlayer([] { return withArenaResult(ZRN_ResultLayerLose::create()); }),
         [] { forgetArenaResult(); forgetSamplePlayer(); }},
        {"ZRN_ResultBannerReward", [] { return ZRN_ResultBannerReward::craeteCoin(); }},
        // Server list and the own accounts' windows.
        {"ZRN_LayerServerPanel", [] { return ZRN_LayerServerPanel::create(nullptr); }, ZRN_ServerList::destroyInstance},
        {"ZRN_LayerLogin", [] { return ZRN_LayerLogin::create(); }, destroySignInSingletons},
        {"ZRN_LayerAccountCenter", [] { return ZRN_LayerAccountCenter::create(); }, destroySignInSingletons},
        {"ZRN_RoleLayerBindGuest", [] { return ZRN_RoleLayerBindGuest::create(); }, destroySignInSingletons},
        {"ZRN_NodeServerItem", [] { return ZRN_NodeServerItem::create(1, "sweep", 2); }},
        // Role centre and settings.
        {"ZRN_RoleLayerCenter", withSamplePlayer([] { return ZRN_RoleLayerCenter::create(); }), forgetSamplePlayer},
        {"ZRN_LayerChangeHead", [] { return ZRN_LayerChangeHead::create(); }},
        {"ZRN_LayerChangeName", [] { return ZRN_LayerChangeName::create(); }},
        {"ZRN_RoleLayerSetting", [] { return ZRN_RoleLayerSetting::create(); }, destroySignInSingletons},
        {"ZRN_RoleNodeSetting", [] { return ZRN_RoleNodeSetting::create(); }},
        {"ZRN_RoleSettingSwitch", [] { return ZRN_RoleSettingSwitch::create(); }},
        {"ZRN_FeedbackLayerMain", [] { return ZRN_FeedbackLayerMain::create(); }},
        // Mail.
        {"ZRN_MailLayerMain",
         [] {
             // The mail controller is used twice, as the receiver of the list and as the owner of
             // the window, so it is looked up once and kept.
             auto* mail = dynamic_cast<ZRN_FunctionMail*>(
                 ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionMail::kFunctionType));
             // The count passed at the end is the length of the same list, narrowed to the 16 bits
             // the reply has for it. The mails are read from the sample player without loading the
             // other stores, so no clean-up follows.
             deliver(mail, zrntest::SampleMails::list(1, samplePlayer().mails,
                                                      static_cast<uint16_t>(samplePlayer().mails.size())));
             // Created after the reply has been delivered, so the window opens over the mails the
             // controller has just stored.
             return ZRN_MailLayerMain::create(mail);
         }},
        {"ZRN_MailNodeSystem", [] { return ZRN_MailNodeSystem::create(); }},
        {"ZRN_MailDetailLayer", [] { return ZRN_MailDetailLayer::create(nullptr); }},
        {"ZRN_NodeMailEntrance", [] { return ZRN_NodeMailEntrance::create(nullptr); }},
        // Chat.
        {"ZRN_LayerChatMain", [] { return mainWindowOf(ZRN_FunctionChat::kFunctionType); },
         ZRN_ChatDataCenter::destroyInstance},
        {"ZRN_NodeChatMessage",
         [] {
             // The record is filled before the row is created, because the row takes its name and
             // message from it at that moment. The role id is the same as in the chat board entry
             // below, and so is the name.
             ZRN_ChatData* record = ZRN_ChatData::create();
             record->setRoleName("云中客");
             record->setMessage("有人一起打副本吗");
             record->setRoleID(200101);
             return ZRN_NodeChatMessage::create(record);
         }},
        {"ZRN_NodeChatTime", [] { return ZRN_NodeChatTime::create(); }},
        {"ZRN_NodeChatFriend", [] { return ZRN_NodeChatFriend::create(); }},
        {"ZRN_ChatNodeBoard", [] { return ZRN_ChatNodeBoard::create("云中客", 200101); }},
        {"ZRN_NodeChatEntrance", [] { return ZRN_NodeChatEntrance::create(nullptr); }},
        {"ZRN_RechargeNodeEntrance", [] { return ZRN_RechargeNodeEntrance::create(nullptr); }},
        // Recharge and VIP windows.
        {"ZRN_PayLayerMain", [] { return ZRN_PayLayerMain::create(nullptr); }, destroySignInSingletons},
        {"ZRN_PayNodeMain", [] { return ZRN_PayNodeMain::create(); }},
        {"ZRN_PayLayerVipDescription", [] { return ZRN_PayLayerVipDescription::create(); },
         [] {
             // Neither of these is among the singletons the window fixture destroys. They are
             // dropped here so that a later window reads the recharge state and the shop table
             // afresh.
             ZRN_RechargeSystem::destroyInstance();
             ZRN_ShopTemplateData::destroyInstance();
         }},
        {"ZRN_NodeServerZone", [] { return ZRN_NodeServerZone::create(1, 10); }},
        {"ZRN_RoleCreateLayerMain", [] { return ZRN_RoleCreateLayerMain::create(); }},
    };
    // The same object at every call. The factories may be run many times, and each run gives a new
    // window.
    return entries;
}

// Window classes that windowRegistry leaves out, each with the reason in words. Most are bases
// whose derived windows have their own entries; others take their layout from a creator or a
// table, are built in code, or are drawn by the body of another window.
const std::map<std::string, std::string>& windowsWithoutLayout()
{
    // Keyed by class name so that a single class can be looked up. A class belongs in one table or
    // the other: once a window listed here gets a layout of its own, it should move to the
    // registry.
    static const std::map<std::string, std::string> omitted = {
        {"ZRN_MsgWindow", "base of the windows that read server replies themselves"},
        {"ZRN_CardNodeCulture", "base of the culture panels, which name their layouts"},
        {"ZRN_BattleAniBase", "a battle animation piece on the layout its creator names"},
        {"ZRN_BattleAniSingle", "a skill cut-in on the layout the skill table names"},
        {"ZRN_BattleAniSingleHandsUp", "a skill cut-in piece on the layout the skill table names"},
        {"ZRN_BattleAniHTTogether", "a skill cut-in on the layout the skill table names"},
        {"ZRN_BattleAniHTAttack", "a cut-in piece on the layout its creator names"},
        {"ZRN_BattleAniHTHandsUp", "a cut-in piece on the layout its creator names"},
        {"ZRN_ResultLayerBase", "base of the two result windows, which name their layouts"},
        {"ZRN_FunctionAblity", "base of the windows a feature opens"},
        {"ZRN_FunctionWindow", "base of the windows bound to a feature controller"},
        {"ZRN_DailyChallengeLayerMain", "base of the two daily challenge windows, which name their layouts"},
        {"ZRN_FunctionEntranceBase", "base of the entrances, which name their layouts"},
        {"ZRN_OneTimeGiftLayer", "base of the two one-time gift windows, which name their layouts"},
        {"ZRN_OneTimeGiftEntrance", "base of the two one-time gift entrances, registered on their own"},
        {"ZRN_ActivityLayerGiftRewards", "base of the level and online gift panes, which name their layouts"},
        {"ZRN_ActivityNodeGiftRewards", "base of the level and online gift rows, which name their layouts"},
        {"ZRN_ActivityNodeEntranceMsg", "base of the banners that redraw on messages, which have their own classes"},
        {"ZRN_FriendNodeBase", "base of the friend rows, which name their layouts"},
        {"ZRN_MerryNodeBase", "base of the two carnival rows, registered with their shared layout"},
        {"ZRN_RoleLayerDetailBase", "base of the resource strips, which name their layouts"},
        {"ZRN_ItemNodeBasicBlock", "base of the equipment detail blocks, which name their layouts"},
        {"ZRN_FuncionLabelEntrance", "an entrance of one text line, initialised as a plain layer without a layout"},
        {"ZRN_FunctionBuildingEntrance", "a home building, initialised as a plain layer without a layout"},
        {"ZRN_PartnerLayerStore", "an older partner list nothing opens; its body is ZRN_PartnerLayerMain"},
        {"ZRN_PartnerNodeEntrance", "the partners' home building, initialised as a plain layer without a layout"},
        {"ZRN_ToyNodeEntrance", "the recruit home building, initialised as a plain layer without a layout"},
        {"ZRN_FormationLayerSelectPartner", "the formation's partner picker; its body is ZRN_PartnerLayerMain"},
        {"ZRN_FormationLayerSelectItem", "the formation's equipment picker; its body is ZRN_ItemLayerShow"},
        {"ZRN_LayerTeamRound", "the formation's carousel, built in code around ZRN_FormationNodeShow figures"},
        {"ZRN_RaceWindow", "base of the tournament's windows, which name their layouts"},
        {"ZRN_RaceRow", "base of the tournament's record rows, which name their layouts"},
    };
    // Static like the registry, so the reference stays valid and the texts can be used in messages
    // without a copy.
    return omitted;
}
