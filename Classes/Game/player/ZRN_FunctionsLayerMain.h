#pragma once

#include <vector>

#include "base/RefPtr.h"
#include "base/Types.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "player/ZRN_NodeListSource.h"

namespace engine
{
class TableView;
}
class ZRN_FunctionWorld;

// The challenge hall: one banner per challenge, the lowest open level at the top.
//
// Layout "res/functions_layer_main.ccbi": m_pNodeContainer (the list area).
class ZRN_FunctionsLayerMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/functions_layer_main.ccbi";

    static ZRN_FunctionsLayerMain* create(ZRN_FunctionWorld* hall);

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    void onFinishedInitialize() override;
    void onResetWnd() override {}
    void onMsgDeliver(int, ZRN_MsgBuffer*) override {}

    // Lists the controller of the type when one is registered.
    void try2AddFunction(int type);
    // Ascending by open level; equal levels keep their order.
    void sort();
    engine::Node* createEntrance(ZRN_Function* function, int index);
    void resetEntrance(engine::Node* node, ZRN_Function* function, int index);
    // With a guide click index of 1 or more, scrolls that many banners further, at most to 0.
    void scrollToClickIndex(int clickIndex);

    const std::vector<ZRN_Function*>& getFunctions() const { return m_functions; }
    engine::TableView* getTableView() const { return m_pTableView.get(); }

    ~ZRN_FunctionsLayerMain() override;

protected:
    ZRN_FunctionsLayerMain();

private:
    ZRN_FunctionWorld* hall() const;

    engine::RefPtr<engine::Node> m_pNodeContainer;
    std::vector<ZRN_Function*> m_functions;
    ZRN_NodeListSource<ZRN_Function> m_source;
    engine::Size m_unitSize;
    engine::RefPtr<engine::TableView> m_pTableView;
    // The list element holding the guide's click target, or -1.
    int m_nClickIndex = -1;
};
