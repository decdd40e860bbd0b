#pragma once

#include <cstdint>
#include <memory>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_SuitActivateData;

namespace engine
{
class Label;
class Sprite;
} // namespace engine

// One bonus of a suit: up to four attribute lines, lit in the suit's quality colour once the
// bonus is reached, grey before.
//
// Layout "res/suit_node_%d.ccbi" by the bonus's needed count (2 to 6): m_pNodeSize (its size is
// the node's), m_pSpActivated, m_pSpUnActivated (sprites), m_pTTFProperty1 .. m_pTTFProperty4
// (labels).
class ZRN_NodeSuitProperty : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayoutFormat = "res/suit_node_%d.ccbi";
    static constexpr const char* kMeasureLayout = "res/obj_item_suit2.ccbi";
    static constexpr uint16_t kFewestParts = 2;
    static constexpr uint16_t kMostParts = 6;
    static constexpr int kLines = 4;

    // Null for a null bonus, a needed count outside 2..6 or a layout that cannot be read.
    static ZRN_NodeSuitProperty* create(const std::shared_ptr<ZRN_SuitActivateData>& bonus, uint8_t quality);
    // The size of the bonus node's sizing node, measured once.
    static engine::Size getNodeSize();
    ~ZRN_NodeSuitProperty() override;

    using ZRN_ResWindow::init;
    // Keeps the bonus and the quality and loads the layout of its needed count.
    virtual bool init(const std::shared_ptr<ZRN_SuitActivateData>& bonus, uint8_t quality);

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    void activate(bool on);
    bool isActivated() const { return m_bActivated; }
    engine::Label* getProperty(int line) const;

protected:
    ZRN_NodeSuitProperty();

private:
    std::shared_ptr<ZRN_SuitActivateData> m_pBonus;
    bool m_bActivated = false;
    uint8_t m_nQuality = 0;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Sprite> m_pSpActivated;
    engine::RefPtr<engine::Sprite> m_pSpUnActivated;
    engine::RefPtr<engine::Label> m_pTTFProperty1;
    engine::RefPtr<engine::Label> m_pTTFProperty2;
    engine::RefPtr<engine::Label> m_pTTFProperty3;
    engine::RefPtr<engine::Label> m_pTTFProperty4;
};
