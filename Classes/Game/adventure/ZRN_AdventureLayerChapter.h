#pragma once

#include <cstdint>
#include <memory>

#include "adventure/ZRN_ChapterXmlData.h"
#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/windows/ZRN_MsgWindow.h"

namespace engine
{
class Label;
class Menu;
class MenuItemImage;
class ProgressTimer;
class ScrollView;
class Sprite;
class SpriteFrame;
} // namespace engine
class ZRN_BattleChpterInfo;
class ZRN_BattleProgress;
class ZRN_BattleScene;
class ZRN_RewardInfo;
class ZRN_Window;

// The window of one chapter of the campaign: the map with its dungeons, the star total and
// bar, and three star chests. It plays the stories around fights, requests the fight, plays
// the battle record, moves the local progress on after a win and, when the player comes back
// from the battle, shows the windows it queued one after another (smallest tag first:
// 1 after-battle story, 2 windfall rewards, 4 chest rewards, 5 next-chapter dialog).
//
// Layout "res/adventure_layer_chapter.ccbi": m_pNodeChapter (map area), m_pLabelChapterName,
// m_pLabelProgress (labels), m_pSpBarProgress (sprite), m_pMenuBox1..3 (chest items, tags
// 1..3, "onRewardBoxClicked"), m_pNodeRewardEffective1..3, m_pNumber1..3 (labels),
// m_pMenuRoot, m_pMenuRoot1, m_pMenuRoot2 (menus); "onCloseClicked".
//
// Messages: 10202 refetches a stale chapter; 10204 refreshes; 10207 the fight reply;
// 10209 the chest claim reply. Each first removes the loading overlay.
class ZRN_AdventureLayerChapter : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/adventure_layer_chapter.ccbi";
    static constexpr int kChests = 3;
    static constexpr int kTagStory = 1;
    static constexpr int kTagWindfall = 2;
    static constexpr int kTagChest = 4;
    static constexpr int kTagNextChapter = 5;
    using Chapter = std::shared_ptr<ZRN_ChapterXmlData>;
    using Row = std::shared_ptr<ZRN_DungeonData>;

    static ZRN_AdventureLayerChapter* create();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onEnter() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // Each ignored when unchanged, else the window is refreshed at once.
    void setChapterData(const Chapter& chapter);
    void setChapterInfo(ZRN_BattleChpterInfo* record);
    const Chapter& getChapterData() const { return m_pChapter; }
    ZRN_BattleChpterInfo* getChapterInfo() const { return m_pRecord; }
    // Opens the dungeon as if tapped; false when the chapter has none of that id.
    bool directDungeon(uint32_t dungeonId);

    // Points the guide at the map again, on the next frame.
    void onRefreshTutorial();

    void onDungeonClicked(const Row& row);
    void onDungeonChanllenge(const Row& row);
    void onDungeonSweep(const Row& row, uint16_t count);
    void requestBattle(engine::Ref* sender);

    void onRewardBoxClicked(engine::Ref* sender);
    void onChapterRewardClick(const std::shared_ptr<ZRN_ChapterReward>& chest);
    void onChapterRewardClose(const std::shared_ptr<ZRN_ChapterReward>& chest);
    // 0 none, 1 below the chest's stars, 2 claimable, 3 claimed.
    uint8_t getRewardState(int index) const;

    ZRN_Window* tryCreateStoryPlayer(int dungeonId, int condition);
    bool playPlot(int dungeonId, int condition);

    // The local progress after a win on the selected dungeon.
    void updateStatus();
    void pushMsg(ZRN_Window* window);
    void sortMsg();
    // Shows the queued window of the smallest tag; false when none was shown.
    bool showMsg();
    std::size_t getPendingCount() const { return m_vPending.size(); }
    const engine::RefVector<ZRN_Window>& getPending() const { return m_vPending; }

    void refresh_scroll_view();
    void refreshDungenList(engine::Node* container);
    void recvBattleChanllenge(ZRN_MsgBuffer& body);
    void recvBattlePerfectReward(ZRN_MsgBuffer& body);
    void onCloseClicked(engine::Ref* sender);

    const Row& getSelectedDungeon() const { return m_pSelectedDungeon; }
    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }
    engine::Node* getMapContainer() const { return m_pContainer.get(); }
    engine::ProgressTimer* getStarBar() const { return m_pStarBar.get(); }
    bool getAutoScroll() const { return m_bAutoScroll; }

    ~ZRN_AdventureLayerChapter() override;

protected:
    ZRN_AdventureLayerChapter();

    virtual void refreshTutorial();
    // Where the dungeon result window joins the battle: it is given the stars won and the
    // rewards and shown when the record has been played.
    virtual void attachResultFiller(ZRN_BattleScene* scene, uint8_t stars, ZRN_RewardInfo* rewards);

private:
    ZRN_BattleProgress* progress() const;
    // The record was played or there is none: the queued windows follow.
    void onNextChapterClicked();
    // Stars, attempts and the first-win story after a fight of the selected dungeon.
    void applyFightResult(bool won, uint8_t stars);
    void queueNextChapterDialog();

    Chapter m_pChapter;
    ZRN_BattleChpterInfo* m_pRecord = nullptr;
    Row m_pSelectedDungeon;
    std::shared_ptr<ZRN_ChapterReward> m_pSelectedChest;
    engine::RefVector<ZRN_Window> m_vPending;
    engine::RefPtr<engine::SpriteFrame> m_pChestFrames[kChests][3];
    engine::RefPtr<engine::ProgressTimer> m_pStarBar;
    engine::RefPtr<engine::ScrollView> m_pScrollView;
    engine::RefPtr<engine::Node> m_pContainer;
    int m_nClickIndex = -1;
    bool m_bAutoScroll = true;

    engine::RefPtr<engine::Node> m_pNodeChapter;
    engine::RefPtr<engine::Label> m_pLabelChapterName;
    engine::RefPtr<engine::Label> m_pLabelProgress;
    engine::RefPtr<engine::Sprite> m_pSpBarProgress;
    engine::RefPtr<engine::MenuItemImage> m_pMenuBox[kChests];
    engine::RefPtr<engine::Node> m_pNodeRewardEffective[kChests];
    engine::RefPtr<engine::Label> m_pNumber[kChests];
    engine::RefPtr<engine::Menu> m_pMenuRoot;
    engine::RefPtr<engine::Menu> m_pMenuRoot1;
    engine::RefPtr<engine::Menu> m_pMenuRoot2;
};
