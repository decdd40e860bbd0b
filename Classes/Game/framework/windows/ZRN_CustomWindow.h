#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "framework/windows/ZRN_Window.h"
#include "layout/AnimationManager.h"
#include "layout/LayoutMemberAssigner.h"

// A window built from any layout, without a class of its own: every named node of the layout
// is recorded under its member name (repeats included, in reading order) for getNodeByName.
// Handlers named in the layout stay unbound, and nodes tagged above 10000 are not handed to
// the guide.
class ZRN_CustomWindow : public ZRN_Window, public engine::LayoutMemberAssigner
{
public:
    using LayoutBytes = std::shared_ptr<const std::vector<unsigned char>>;

    ENGINE_CREATE_FUNC(ZRN_CustomWindow)
    // create(), then the layout file; null when either fails.
    static ZRN_CustomWindow* create(const char* file);
    // create(), then the layout bytes; null when either fails.
    static ZRN_CustomWindow* createWithData(const LayoutBytes& data);

    ~ZRN_CustomWindow() override;

    void onExit() override;

    // Replace the window's whole content and member list with a layout read through the
    // layout cache, or from bytes in memory. False, leaving the window empty, when the layout
    // cannot be read.
    bool setWindowRes(const char* file);
    bool setWindowCCBData(const LayoutBytes& data);

    virtual bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node);
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The first node recorded under the name, or null.
    engine::Node* getNodeByName(const char* memberName) const;
    // The root of the loaded layout; null while none is loaded.
    engine::Node* getTarget() const { return m_pRootNode; }
    engine::AnimationManager* getAnimationManager() const { return m_pAnimationManager.get(); }

protected:
    ZRN_CustomWindow();

private:
    using Loader = std::function<engine::Node*(engine::AnimationManager** manager)>;
    bool loadLayout(const Loader& load);

    engine::RefPtr<engine::RefArray> m_pMembers;
    engine::RefPtr<engine::AnimationManager> m_pAnimationManager;
    engine::Node* m_pRootNode;
};
