#pragma once

#include <string>

#include "base/RefVector.h"
#include "layout/LayoutMemberAssigner.h"
#include "layout/LayoutSelectorResolver.h"
#include "scene/Node.h"

class CcbAssignedMember;
class CcbControlSelector;
class CcbMenuSelector;

// Reads a layout as a window would and keeps what the reader reports: the named members and
// the menu and control handler names, in reading order, each name once. The reader gets no
// binding back.
class CcbWindowResolver : public engine::Node, public engine::LayoutMemberAssigner, public engine::LayoutSelectorResolver
{
public:
    static CcbWindowResolver* create();

    using engine::Node::init;
    // Empties the lists and reads the layout; false when it cannot be read.
    bool init(const std::string& layoutFile);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    // Callback keyframes are not handlers of the window class.
    engine::CallFuncHandler onResolveCCBCCCallFuncSelector(engine::Ref*, const char*) override { return nullptr; }

    const std::string& getLayoutFile() const { return m_strLayoutFile; }
    const engine::RefVector<CcbAssignedMember>& getMembers() const { return m_vMembers; }
    const engine::RefVector<CcbMenuSelector>& getMenuSelectors() const { return m_vMenuSelectors; }
    const engine::RefVector<CcbControlSelector>& getControlSelectors() const { return m_vControlSelectors; }
    const std::string& getLastError() const { return m_strError; }

private:
    std::string m_strLayoutFile;
    engine::RefVector<CcbAssignedMember> m_vMembers;
    engine::RefVector<CcbMenuSelector> m_vMenuSelectors;
    engine::RefVector<CcbControlSelector> m_vControlSelectors;
    std::string m_strError;
};
