/*
 * Collects the names a layout binds by posing as the reader's assigner and resolver. init()
 * empties the lists and starts the read; the reader then reports members, menu handlers and
 * control handlers to the callbacks, which each add names their own list does not hold yet. The
 * getters expose the result until the next init().
 */
#include "framework/app/CcbWindowResolver.h"

#include "base/RefPtr.h"
#include "framework/app/CcbAssignedMember.h"
#include "framework/app/CcbControlSelector.h"
#include "framework/app/CcbMenuSelector.h"
#include "layout/LayoutReader.h"
#include "scene/Director.h"

namespace
{
template <class T> bool has(const engine::RefVector<T>& list, const char* name)
{
    for (const T* item : list)
        if (item->getName() == name)
            return true;
    return false;
}
} // namespace

CcbWindowResolver* CcbWindowResolver::create()
{
    auto* resolver = new CcbWindowResolver();
    resolver->autorelease();
    return resolver;
}

bool CcbWindowResolver::init(const std::string& layoutFile)
{
    m_vMembers.clear();
    m_vMenuSelectors.clear();
    m_vControlSelectors.clear();
    m_strLayoutFile = layoutFile;
    engine::LayoutReader reader;
    // Held only for this call: the resolver keeps the recorded entries, not the root.
    engine::RefPtr<engine::Node> root =
        reader.readNodeGraphFromFile(layoutFile, this, engine::Director::getInstance()->getWinSize());
    // Copied after a successful read too, so text from an earlier file does not linger.
    m_strError = reader.getLastError();
    return root != nullptr;
}

bool CcbWindowResolver::onAssignCCBMemberVariable(engine::Ref*, const char* memberName, engine::Node* node)
{
    // A repeated name keeps its first node. When create() gives null nothing is stored, so a later
    // report of that name is tried again.
    if (!has(m_vMembers, memberName))
        if (CcbAssignedMember* member = CcbAssignedMember::create(memberName, node))
            m_vMembers.pushBack(member);
    return false;
}

engine::MenuHandler CcbWindowResolver::onResolveCCBCCMenuItemSelector(engine::Ref*, const char* selectorName)
{
    if (!has(m_vMenuSelectors, selectorName))
        if (CcbMenuSelector* selector = CcbMenuSelector::create(selectorName))
            m_vMenuSelectors.pushBack(selector);
    return nullptr;
}

engine::ControlHandler CcbWindowResolver::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName)
{
    if (!has(m_vControlSelectors, selectorName))
        if (CcbControlSelector* selector = CcbControlSelector::create(selectorName))
            m_vControlSelectors.pushBack(selector);
    return nullptr;
}
