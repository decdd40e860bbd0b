#include "framework/tables/ZRN_XmlNode.h"

#include <iostream>

#include "framework/tables/ZRN_XmlAttribute.h"

ZRN_XmlNode::ZRN_XmlNode()
    : m_pAttributes(engine::RefArray::create())
    , m_pChildren(engine::RefArray::create())
    , m_pText(engine::RefString::create())
{
}

ZRN_XmlNode::~ZRN_XmlNode() = default;

bool ZRN_XmlNode::appendConverted(const tinyxml2::XMLNode* node, engine::RefArray* array)
{
    ZRN_XmlNode* converted = new ZRN_XmlNode();
    const bool done = converted->init(node);
    if (done)
        array->addObject(converted);
    converted->release();
    return done;
}

bool ZRN_XmlNode::init(const tinyxml2::XMLNode* node)
{
    const tinyxml2::XMLElement* element = node ? node->ToElement() : nullptr;
    if (!element)
        return false;
    setName(element->Name());
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        appendConverted(child, m_pChildren.get());
    for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
    {
        ZRN_XmlAttribute* converted = new ZRN_XmlAttribute(attribute->Name(), attribute->Value());
        m_pAttributes->addObject(converted);
        converted->release();
    }
    return nodeGetAttributeContent(element, m_pText.get());
}

engine::RefString* ZRN_XmlNode::queryAttributeByName(const std::string& name) const
{
    for (engine::Ref* object : *m_pAttributes)
    {
        auto* attribute = static_cast<ZRN_XmlAttribute*>(object);
        if (name == attribute->getName()->getCString())
            return attribute->getValue();
    }
    return engine::RefString::create();
}

const ZRN_XmlNode& ZRN_XmlNode::operator[](const std::string& name) const
{
    if (m_pAttributes->count() == 0 || name.empty())
        return *this;
    for (engine::Ref* object : *m_pChildren)
    {
        auto* child = static_cast<const ZRN_XmlNode*>(object);
        if (name == child->getName()->getCString())
            return *child;
    }
    return *this;
}

ZRN_XmlNode& ZRN_XmlNode::operator[](const std::string& name)
{
    return const_cast<ZRN_XmlNode&>(static_cast<const ZRN_XmlNode&>(*this)[name]);
}

void ZRN_XmlNode::print()
{
    std::cout << '<' << getName()->getCString() << ' ';
    for (engine::Ref* object : *m_pAttributes)
    {
        static_cast<ZRN_XmlAttribute*>(object)->print();
        std::cout << ' ';
    }
    std::cout << "/>" << std::endl;
    for (engine::Ref* object : *m_pChildren)
        static_cast<ZRN_XmlNode*>(object)->print();
}

bool ZRN_XmlNode::queryNodesByName(const std::string& path, engine::RefArray* array)
{
    return appendNodesByPath(m_pChildren.get(), path, array);
}

bool ZRN_XmlNode::appendNodesByPath(const engine::RefArray* nodes, const std::string& path, engine::RefArray* array)
{
    visitNodesByPath(nodes, path, [array](ZRN_XmlNode* node) { array->addObject(node); });
    return array->count() > 0;
}

void ZRN_XmlNode::visitNodesByPath(const engine::RefArray* nodes, const std::string& path,
                                   const std::function<void(ZRN_XmlNode*)>& visit)
{
    if (!nodes)
        return;
    const size_t bar = path.find('|');
    const std::string step = path.substr(0, bar);
    for (engine::Ref* object : *nodes)
    {
        auto* node = static_cast<ZRN_XmlNode*>(object);
        if (step != node->getName()->getCString())
            continue;
        if (bar == std::string::npos)
            visit(node);
        else
            visitNodesByPath(node->m_pChildren.get(), path.substr(bar + 1), visit);
    }
}
