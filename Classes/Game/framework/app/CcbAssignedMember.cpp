/*
 * Finds the engine class under which a generated window declares a layout node. create() looks the
 * node up in the table of kinds and keeps the class name as text; the declaration and the header
 * are later made from that text, so the node is not needed again. A node of no listed kind becomes
 * an engine::Node in both lookups.
 */
#include "framework/app/CcbAssignedMember.h"

#include "scene/LayerColor.h"
#include "scene/LayerGradient.h"
#include "sprites/NineSliceSprite.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/EditBox.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"
#include "ui/ParticleSystem.h"
#include "ui/ScrollView.h"

namespace
{
// One row: the run-time test, the class name to write and its header. The name is also the key by
// which getNodeHeader() finds the row.
struct Kind
{
    bool (*is)(engine::Node*);
    const char* type;
    const char* header;
};

// The cast also accepts classes derived from T, which is why the order of the rows matters. A null
// node fails every test.
template <class T> bool isA(engine::Node* node)
{
    return dynamic_cast<T*>(node) != nullptr;
}

// First match wins: derived kinds before their bases.
const Kind kKinds[] = {
    {isA<engine::LayerGradient>, "engine::LayerGradient", "scene/LayerGradient.h"},
    {isA<engine::LayerColor>, "engine::LayerColor", "scene/LayerColor.h"},
    {isA<engine::NineSliceSprite>, "engine::NineSliceSprite", "sprites/NineSliceSprite.h"},
    {isA<engine::Label>, "engine::Label", "ui/Label.h"},
    {isA<engine::Sprite>, "engine::Sprite", "sprites/Sprite.h"},
    {isA<engine::ScrollView>, "engine::ScrollView", "ui/ScrollView.h"},
    {isA<engine::Menu>, "engine::Menu", "ui/Menu.h"},
    {isA<engine::EditBox>, "engine::EditBox", "ui/EditBox.h"},
    {isA<engine::ControlButton>, "engine::ControlButton", "ui/ControlButton.h"},
    {isA<engine::MenuItemImage>, "engine::MenuItemImage", "ui/MenuItemImage.h"},
    {isA<engine::ParticleSystem>, "engine::ParticleSystem", "ui/ParticleSystem.h"},
    {isA<engine::Layer>, "engine::Layer", "scene/Layer.h"},
};
} // namespace

CcbAssignedMember* CcbAssignedMember::create(const char* name, engine::Node* node)
{
    CcbAssignedMember* member = createNamed<CcbAssignedMember>(name);
    if (member)
        member->m_strType = getNodeType(node);
    return member;
}

const char* CcbAssignedMember::getNodeType(engine::Node* node)
{
    for (const Kind& kind : kKinds)
        if (kind.is(node))
            return kind.type;
    return "engine::Node";
}

const char* CcbAssignedMember::getNodeHeader(const std::string& type)
{
    for (const Kind& kind : kKinds)
        if (type == kind.type)
            return kind.header;
    return "scene/Node.h";
}

std::string CcbAssignedMember::generalCode(const std::string& indent) const
{
    // The member is a RefPtr, so the generated window holds its own reference to the node.
    return indent + "engine::RefPtr<" + m_strType + "> " + getName() + ";\n";
}
