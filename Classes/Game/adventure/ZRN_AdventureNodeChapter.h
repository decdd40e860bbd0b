#pragma once

#include <functional>
#include <memory>

#include "adventure/ZRN_ChapterXmlData.h"
#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Sprite;
} // namespace engine
class EffectSprite;
class FilterSprite;

// One chapter of the chapter list: its picture (plain, outlined while touched, grey while
// locked), clouds over an open chapter, and the chest, current and cleared marks.
//
// Layout "res/adventure_node_chapter.ccbi": m_pNodeSize, m_pNodeActivate, m_pNodeReward,
// m_pNodePass, m_pNodeCloud, m_pNodeChapter (nodes). No handlers.
class ZRN_AdventureNodeChapter : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/adventure_node_chapter.ccbi";
    static constexpr const char* kCurrentEffect = "res/UI_GuanQia_Tx_X.ccbi";
    using ClickCallback = std::function<void(const std::shared_ptr<ZRN_ChapterXmlData>&)>;

    static ZRN_AdventureNodeChapter* create();
    // The node's size, measured once from a node built for it.
    static engine::Size getNodeSize();

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    // Ignored when unchanged; otherwise the node is refreshed at once.
    void setChapterData(const std::shared_ptr<ZRN_ChapterXmlData>& chapter);
    const std::shared_ptr<ZRN_ChapterXmlData>& getChapterData() const { return m_pChapter; }
    void setClickedCallBack(ClickCallback callback) { m_clickCallback = std::move(callback); }
    void enableChapter(bool enabled);
    void setPassed(bool passed);
    void active(bool current);
    void enableReward(bool reward);
    void onHighLight();
    void onUnHightLight();
    // Click sound, then the callback on the next frame.
    void onTouched();
    void updateStatus();

    bool isEnabled() const { return m_bEnabled; }
    engine::Node* getNodePass() const { return m_pNodePass.get(); }
    engine::Node* getNodeReward() const { return m_pNodeReward.get(); }
    engine::Node* getNodeActivate() const { return m_pNodeActivate.get(); }
    engine::Node* getNodeCloud() const { return m_pNodeCloud.get(); }

protected:
    ZRN_AdventureNodeChapter();

private:
    std::shared_ptr<ZRN_ChapterXmlData> m_pChapter;
    ClickCallback m_clickCallback;
    bool m_bEnabled = false;
    bool m_bHighlighted = false;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pNodeActivate;
    engine::RefPtr<engine::Node> m_pNodeReward;
    engine::RefPtr<engine::Node> m_pNodePass;
    engine::RefPtr<engine::Node> m_pNodeCloud;
    engine::RefPtr<engine::Node> m_pNodeChapter;
    engine::RefPtr<engine::Sprite> m_pSprite;
    engine::RefPtr<EffectSprite> m_pOutlined;
    engine::RefPtr<FilterSprite> m_pGrey;
};
