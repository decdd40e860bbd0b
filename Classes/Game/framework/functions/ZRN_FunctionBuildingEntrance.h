#pragma once

#include <new>

#include "base/RefPtr.h"
#include "base/Types.h"
#include "framework/functions/ZRN_FunctionWindow.h"

namespace engine
{
class Menu;
class Ref;
} // namespace engine
class ZRN_FunctionItem;
class ZRN_ItemMenuImageProxy;

// A building of the home screen that stands for one feature. It has no layout of its own: it
// is initialised as a plain layer and takes the size of the holder node it is bound to. The
// building shows the function's open picture, and its closed picture while pressed; an
// activity mark (not owned) shows while the building is active.
class ZRN_FunctionBuildingEntrance : public ZRN_FunctionWindow
{
public:
    static ZRN_FunctionBuildingEntrance* create(ZRN_Function* function);
    // A building of a subclass E that keeps only its own controller: null when E refuses the
    // function or cannot be initialised.
    template <class E> static E* createFor(ZRN_Function* function)
    {
        auto* entrance = new (std::nothrow) E();
        if (!entrance)
            return nullptr;
        if (!entrance->setFunctionInterface(function) || !entrance->init())
        {
            delete entrance;
            return nullptr;
        }
        entrance->autorelease();
        return entrance;
    }

    ~ZRN_FunctionBuildingEntrance() override;

    // With a bound controller, takes the controller's row of the function table.
    bool init() override;
    bool setFunctionInterface(ZRN_Function* function) override;
    void setFunctionDetail(ZRN_FunctionItem* item);
    // Builds the picture on first use and shows the row's frames; nothing without a row.
    void resetByFunctionItem();
    // The area that takes the building's touches.
    void setTouchContentSize(const engine::Size& size);
    void swallerTouches(bool swallow);
    // Ignored for null or the mark already set.
    void setActivitNode(engine::Node* node);
    void setEffectiveNode(engine::Node* node);
    void showNormalImage(bool show);
    // Shows the activity mark exactly while active.
    virtual void refresh();
    // Explains why the function is closed, or enters it.
    void onActivite(engine::Ref* sender);

    bool getIsActive() const { return m_bIsActive; }
    void setIsActive(bool active) { m_bIsActive = active; }
    ZRN_FunctionItem* getFunctionItem() const { return m_pFunctionItem; }
    ZRN_ItemMenuImageProxy* getImageProxy() const { return m_pImageProxy.get(); }
    engine::Menu* getMenu() const { return m_pMenu.get(); }

protected:
    ZRN_FunctionBuildingEntrance();

    ZRN_FunctionItem* m_pFunctionItem;
    engine::RefPtr<ZRN_ItemMenuImageProxy> m_pImageProxy;
    engine::RefPtr<engine::Menu> m_pMenu;
    bool m_bIsActive;
    engine::Node* m_pActivityNode;
};
