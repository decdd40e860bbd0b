#pragma once

#include <functional>
#include <vector>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"

class ZRN_ItemData;
class ZRN_ItemTemplate;

namespace engine
{
class Label;
}

// What the basic and the refine block of the equipment detail window share: the item (or only
// its template), rows of a name and a value label, a button that runs the block's callback once
// the player's level has unlocked it, and a refresh on the upgrade replies that succeeded.
class ZRN_ItemNodeBasicBlock : public ZRN_MsgWindow
{
public:
    using ClickCallback = std::function<void(engine::Ref*)>;

    ~ZRN_ItemNodeBasicBlock() override;

    // The item and its template; the button shows.
    void setItemData(ZRN_ItemData* item);
    // No item; the button hides.
    void setItemTemplate(ZRN_ItemTemplate* itemTemplate);
    void setCallback(const ClickCallback& callback) { m_callback = callback; }
    void setOwner(engine::Node* owner) { m_pOwner = owner; }

    // Refreshes on a reply whose first byte is 1 (and on every number of the always list).
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void onFinishedInitialize() override;

    ZRN_ItemData* getItemData() const { return m_pItem; }
    ZRN_ItemTemplate* getItemTemplate() const { return m_pTemplate; }
    size_t rowCount() const { return m_vRows.size(); }
    engine::Node* getRow(size_t row) const;
    engine::Label* getRowName(size_t row) const;
    engine::Label* getRowValue(size_t row) const;

protected:
    struct Row
    {
        engine::RefPtr<engine::Node> node;
        engine::RefPtr<engine::Label> name;
        engine::RefPtr<engine::Label> value;
    };

    ZRN_ItemNodeBasicBlock(const char* layout, size_t rows, std::vector<int> replies, std::vector<int> always);

    // Binds "m_pNodeSize", "m_pLabelTitle" and the rows' "m_pNodeAtt<k>", "m_pLabelName<k>",
    // "m_pLabelValue<k>".
    bool assignShared(const char* memberName, engine::Node* node);
    // Runs the callback when the player's level reaches the unlock level, else shows the text.
    void clickGated(engine::Ref* sender, uint16_t unlockLevel, const char* lockedText);
    // The node that shows or hides the button.
    virtual engine::Node* buttonNode() const = 0;

    ZRN_ItemData* m_pItem;
    ZRN_ItemTemplate* m_pTemplate;
    engine::Node* m_pOwner;
    ClickCallback m_callback;
    std::vector<Row> m_vRows;
    std::vector<int> m_vAlways;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelTitle;
};
