#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/RefPtr.h"
#include "base/Size.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "framework/windows/ZRN_SelectUnitDataSource.h"

class ZRN_ItemData;
struct ZRN_ItemSelector;

namespace engine
{
class Label;
class TableView;
} // namespace engine

// A picker of the free pieces of the same kind and star as one piece: rank first, then level,
// highest first; choosing one hands it to the choose callback and closes. Unused.
//
// Layout "res/item_layer_list.ccbi" (full-screen touch blocker):
//   m_pScaleSpriteFrame  nine-slice  the frame
//   m_pNodeContainer     node        the list area, grown on a tall screen
//   m_pLabelTitle        label       "装备选择"
//   a menu item                      handler onCloseClicked
class ZRN_LayerListItemEnhance : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/item_layer_list.ccbi";
    using ChooseCallback = std::function<void(ZRN_ItemData*)>;

    ~ZRN_LayerListItemEnhance() override;

    // Null when the layout cannot be read.
    static ZRN_LayerListItemEnhance* create(uint64_t uid);

    void setChooseCallBack(const ChooseCallback& callback) { m_fnChoose = callback; }
    const ChooseCallback& getChooseCallBack() const { return m_fnChoose; }

    void onCloseClicked(engine::Ref* sender);
    void onEquipChoose(ZRN_ItemData* item);
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    ZRN_SelectUnitDataSource<ZRN_ItemData>* getDataSource() const { return m_pSource.get(); }
    engine::TableView* getTableView() const { return m_pTableView.get(); }

private:
    explicit ZRN_LayerListItemEnhance(uint64_t uid);
    // The free pieces of the piece's kind and star, other than itself, in the table.
    void buildList();

    uint64_t m_nUid;
    engine::RefPtr<engine::Node> m_pScaleSpriteFrame;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::TableView> m_pTableView;
    std::unique_ptr<ZRN_SelectUnitDataSource<ZRN_ItemData>> m_pSource;
    std::unique_ptr<ZRN_ItemSelector> m_pSelector;
    engine::Size m_cellSize;
    ChooseCallback m_fnChoose;
};
