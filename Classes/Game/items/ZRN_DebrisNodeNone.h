#pragma once

#include <cstdint>
#include <memory>

#include "base/RefPtr.h"
#include "base/Size.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_CollectionInfo;

namespace engine
{
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// What an empty debris page shows: two shortcuts to places where debris can be obtained, the
// first two known ways of one entry of the collection's debris lists. Each shortcut is drawn
// like a where-to-obtain row (picture, name, description, go button or the level that opens
// it); its go button enters the way's function on the next frame, with this node as sender.
// The node is as large as m_pNodeSize, its layout centred in it.
//
// Layout "res/debris_node_none.ccbi":
//   m_pNodeSize                  node            the node's size
//   m_pLabelDes1, m_pLabelDes2   labels          descriptions
//   m_pLabelName1, m_pLabelName2 labels          names
//   m_pSprIcon1, m_pSprIcon2     sprites         the ways' pictures
//   m_pMenuGoto1, m_pMenuGoto2   control buttons tags 0 and 1, handler onEnterClicked
//   m_pLabelLimit1, m_pLabelLimit2 labels        the level that opens a way
class ZRN_DebrisNodeNone : public ZRN_ResWindow
{
public:
    static constexpr int kShortcuts = 2;

    ENGINE_CREATE_FUNC(ZRN_DebrisNodeNone)
    ~ZRN_DebrisNodeNone() override;

    // The size of m_pNodeSize, measured once.
    static engine::Size getNodeSize();

    // The entry of the debris lists, from 1; redraws.
    void setID(uint16_t entry);
    uint16_t getID() const { return m_nEntry; }
    // The way of shortcut 0 or 1; null when the entry lists too few known ways.
    const ZRN_CollectionInfo* getWay(int shortcut) const;

    void onEnterClicked(engine::Ref* sender, engine::ControlEvent event);
    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    engine::ControlButton* getGoButton(int shortcut) const;
    engine::Label* getLimitLabel(int shortcut) const;

protected:
    ZRN_DebrisNodeNone();

private:
    struct Shortcut
    {
        engine::RefPtr<engine::Label> des;
        engine::RefPtr<engine::Label> name;
        engine::RefPtr<engine::Sprite> icon;
        engine::RefPtr<engine::ControlButton> go;
        engine::RefPtr<engine::Label> limit;
    };

    engine::RefPtr<engine::Node> m_pNodeSize;
    Shortcut m_shortcuts[kShortcuts];
    std::shared_ptr<ZRN_CollectionInfo> m_pWays[kShortcuts];
    uint16_t m_nEntry;
};
