#ifndef ZRN_FRAMEWORK_ZRN_REWARDLAYERSHOW_H
#define ZRN_FRAMEWORK_ZRN_REWARDLAYERSHOW_H

#include "framework/windows/ZRN_ResWindow.h"

#include "ui/TableViewDataSource.h"

#include <memory>

#include <cstdint>
#include <functional>

namespace engine
{
class ControlButton;
class Label;
class TableView;
class Touch;
class Event;
} // namespace engine

// The result pop-up of the one-key operations: a table of the caller's rows that scrolls down
// one row per tick while the operation "runs", then calls the completion callback once. A touch
// anywhere, or the completion button, skips to the end; after the end the completion button
// (or the close control) closes it. Nothing under it receives touches.
//
// Layout "res/reward_layer_show.ccbi":
//   m_pNodeContainer  node            the table's area (taller screens give it their height)
//   m_pBtnComplate    control button  handler onOkClicked
//   m_pBtnLeft        control button  handler onLeftClicked
//   m_pBtnRight       control button  handler onRightClicked
//   m_pLabelContent   label           the result text
//   m_pNodeContentPlate node          the light plate under it (its colours are for light
//                                     backgrounds), shown while a result text shows
//   m_pLabelTitle     label
//   a menu item                       handler onCloseClicked
class ZRN_RewardLayerShow : public ZRN_ResWindow, public engine::TableViewDataSource
{
public:
    static constexpr const char* kShowKey = "ZRN_RewardLayerShow";
    using ShowCallback = std::function<void(ZRN_RewardLayerShow*)>;
    using ButtonCallback = std::function<void(engine::Ref*)>;

    ENGINE_CREATE_FUNC(ZRN_RewardLayerShow)
    ~ZRN_RewardLayerShow() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;
    void onEnter() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // Forwards to the caller's source, at most the visible-row limit of rows.
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // The first call builds the table over the source (not owned) with its top rows in view;
    // later calls change nothing.
    void setDataSource(engine::TableViewDataSource* source);
    // The same over a source the pop-up shares: it stays alive while the pop-up shows it,
    // whatever its creator does meanwhile.
    void setDataSource(const std::shared_ptr<engine::TableViewDataSource>& source);
    void setTitle(const char* title);
    // The completion button alone, with this title.
    void setControlButtonText(const char* text);
    // The left and right buttons with these titles, without the completion button.
    void setShowTwoButtonAndSetText(const char* left, const char* right);
    void setShowDuration(float seconds) { m_fInterval = seconds; }
    void setComplateCallBack(const ShowCallback& callback) { m_complateCallback = callback; }
    void setConfirmCallBack(const ButtonCallback& callback) { m_confirmCallback = callback; }
    void setLeftCallBack(const ButtonCallback& callback) { m_leftCallback = callback; }
    void setRightCallBack(const ButtonCallback& callback) { m_rightCallback = callback; }
    void visibleContent(bool visible);

    // Result texts, in the light-background text colours.
    void setOnekeySweepResult();
    void setOnekeyPolishResult(uint8_t result);
    void setOnekeyFishingResult(uint8_t result);
    void setOnekeyEnhanceResult(uint8_t result);
    void setOnekeyStrengthenResult();
    void setOnekeyDrawCoinResult(uint8_t result);

    // Runs the show to its end at once.
    void finish();
    bool isFinished() const { return m_bFinished; }
    float getCurrentOffset() const { return m_fCurrentOffset; }
    engine::TableView* getTableView() const { return m_pTableView.get(); }
    engine::Label* getLabelContent() const { return m_pLabelContent.get(); }
    engine::Node* getContentPlate() const { return m_pNodeContentPlate.get(); }
    engine::ControlButton* getBtnComplate() const { return m_pBtnComplate.get(); }

    // One step of the show.
    void updateTime(float dt);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onCloseClicked(engine::Ref* sender);
    void onOkClicked(engine::Ref* sender, engine::ControlEvent event);
    void onLeftClicked(engine::Ref* sender, engine::ControlEvent event);
    void onRightClicked(engine::Ref* sender, engine::ControlEvent event);

protected:
    ZRN_RewardLayerShow();

private:
    void onComplate();
    void applyOffset(float offset);
    void setResult(const char* text, int colorIndex);
    void showContentPlate();
    // The offset that ends the show: the top of a short content, else its last rows.
    float finalOffset() const;

    engine::RefPtr<engine::TableView> m_pTableView;
    ShowCallback m_complateCallback;
    float m_fInterval;
    bool m_bFinished;
    int m_nVisibleRows;
    float m_fCurrentOffset;
    engine::Size m_rowSize;
    engine::TableViewDataSource* m_pDataSource;
    std::shared_ptr<engine::TableViewDataSource> m_pSharedSource;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::ControlButton> m_pBtnComplate;
    engine::RefPtr<engine::ControlButton> m_pBtnLeft;
    engine::RefPtr<engine::ControlButton> m_pBtnRight;
    engine::RefPtr<engine::Label> m_pLabelContent;
    engine::RefPtr<engine::Node> m_pNodeContentPlate;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    ButtonCallback m_leftCallback;
    ButtonCallback m_confirmCallback;
    ButtonCallback m_rightCallback;
};

#endif
