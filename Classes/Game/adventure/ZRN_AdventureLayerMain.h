#pragma once

#include <memory>

#include "adventure/ZRN_AbsolvedEntry.h"
#include "adventure/ZRN_ChapterXmlData.h"
#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "framework/windows/ZRN_TableViewSmartPointDataSource.h"
#include "ui/TableViewDelegate.h"

namespace engine
{
class ControlButton;
class Menu;
class Sprite;
} // namespace engine
class ZRN_BattleProgress;
class ZRN_FunctionAbsolved;
class ZRN_TableView;

// The campaign's main window: the chapters of one mode (the reached ones and the next two),
// bottom-up, with tabs for the normal and the difficult mode. A click opens the chapter's map,
// fetching the chapter first when the local copy is stale or was fetched at another VIP level.
//
// Layout "res/adventure_layer_main.ccbi": m_pMenuRoot (menu), m_pBtnNormal ("onNormalClicked"),
// m_pBtnHard ("onHardClicked") (control buttons), m_pNodeContainer (list area),
// m_pNodeExploreNormal, m_pNodeExploreHard (tab effects), m_pSprNormal, m_pSprHard (sprites),
// m_pNodeActive1, m_pNodeActive2 (tab red dots).
class ZRN_AdventureLayerMain : public ZRN_FunctionWindow, public engine::TableViewDelegate
{
public:
    using ZRN_FunctionWindow::check;
    static constexpr const char* kLayout = "res/adventure_layer_main.ccbi";
    static constexpr const char* kTabEffect = "res/VQ_UI_AnNiu_002.ccbi";
    static constexpr int kCellTag = 99;
    using Chapter = std::shared_ptr<ZRN_ChapterXmlData>;

    static ZRN_AdventureLayerMain* create(ZRN_FunctionAbsolved* function);
    ~ZRN_AdventureLayerMain() override;

    bool setFunctionInterface(ZRN_Function* function) override;
    void setEntry(const std::shared_ptr<ZRN_AbsolvedEntry>& entry) { m_pEntry = entry; }

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override {}
    void onEnter() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    void onNormalClicked(engine::Ref* sender, engine::ControlEvent event);
    void onHardClicked(engine::Ref* sender, engine::ControlEvent event);
    void onChapterClicked(const Chapter& chapter);
    // Whether the chapter is open; shows why not.
    bool check(const Chapter& chapter);
    // Opens the chosen chapter's map on the next frame.
    void enterChapter();
    bool directEntry(const std::shared_ptr<ZRN_AbsolvedEntry>& entry);

    engine::Node* onCreateChapter(Chapter& chapter, int index);
    void onResetChapter(engine::Node* node, Chapter& chapter, int index);
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

    ZRN_TableView* getTableView() const { return m_pTableView.get(); }
    ZRN_BattleProgress* getProgress() const { return m_pProgress; }
    const Chapter& getChosenChapter() const { return m_pChapter; }
    bool isFetchPending() const { return m_bFetchPending; }

protected:
    ZRN_AdventureLayerMain();

private:
    // Shows the chapters of mode index 0 or 1.
    void showMode(int index);
    ZRN_FunctionAbsolved* campaign() const;
    void openChapterMap();

    ZRN_FunctionAbsolved* m_pFunction = nullptr;
    ZRN_BattleProgress* m_pProgress = nullptr;
    Chapter m_pChapter;
    std::shared_ptr<ZRN_AbsolvedEntry> m_pEntry;
    bool m_bEntryUsed = false;
    bool m_bFetchPending = false;
    bool m_bEnterQueued = false;
    ZRN_TableViewSmartPointDataSource<Chapter> m_dataSource;
    engine::RefPtr<ZRN_TableView> m_pTableView;
    engine::Size m_cellSize;
    int m_nClickIndex = -1;
    engine::RefPtr<engine::Menu> m_pMenuRoot;
    engine::RefPtr<engine::ControlButton> m_pBtnNormal;
    engine::RefPtr<engine::ControlButton> m_pBtnHard;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Node> m_pNodeExploreNormal;
    engine::RefPtr<engine::Node> m_pNodeExploreHard;
    engine::RefPtr<engine::Sprite> m_pSprNormal;
    engine::RefPtr<engine::Sprite> m_pSprHard;
    engine::RefPtr<engine::Node> m_pNodeActive1;
    engine::RefPtr<engine::Node> m_pNodeActive2;
    engine::RefPtr<engine::Node> m_pEffectNormal;
    engine::RefPtr<engine::Node> m_pEffectHard;
};
