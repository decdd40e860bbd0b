/*
 * Converts a tinyxml2 element and its subtree into nodes with their own copies of the data, then
 * serves attribute look-ups and path walks from them. appendConverted and init call each other to
 * build the tree depth first. Engine strings and attribute objects are made only when asked for
 * and cached in mutable members, so even const getters may write to the node. Path queries all end
 * in visitPath, which reads the child lists without creating missing ones.
 */
#include "framework/tables/ZRN_XmlNode.h"

#include <iostream>

#include "framework/tables/ZRN_XmlAttribute.h"
#include "framework/tables/ZRN_XmlFile.h"

ZRN_XmlNode::ZRN_XmlNode() = default;

ZRN_XmlNode::~ZRN_XmlNode() = default;

bool ZRN_XmlNode::appendConverted(const tinyxml2::XMLNode* node, engine::RefArray* array)
{
    ZRN_XmlNode* converted = new ZRN_XmlNode();
    const bool done = converted->init(node);
    if (done)
        array->addObject(converted);
    // Drops the creation reference: a converted node lives on through the array's reference, and
    // one whose init failed is destroyed here.
    converted->release();
    return done;
}

bool ZRN_XmlNode::init(const tinyxml2::XMLNode* node)
{
    const tinyxml2::XMLElement* element = node ? node->ToElement() : nullptr;
    if (!element)
        return false;
    setName(element->Name());
    if (!m_pChildren)
    {
        // Sized once here; a leaf still holds no array.
        const size_t count = ZRN_XmlFile::countChildElements(element);
        if (count > 0)
            m_pChildren = engine::RefArray::createWithCapacity(count);
    }
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        appendConverted(child, children());
    m_attributes.clear();
    size_t count = 0;
    // The parser links attributes in a list without a count, so they are counted first to size the
    // vector once.
    for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
        ++count;
    m_attributes.reserve(count);
    for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
        m_attributes.emplace_back(attribute->Name(), attribute->Value());
    // Value strings and attribute objects made from earlier attributes no longer match, so both
    // caches are dropped and rebuilt on demand. The text object, if made, is updated in place
    // instead, so holders of it see the new text.
    m_values.clear();
    m_pAttributes = nullptr;
    // GetText gives null when the element does not begin with text, as in <a><b/>x</a>; such a
    // node stores an empty text.
    const char* text = element->GetText();
    m_strText = text ? text : "";
    if (m_pText)
        m_pText->setString(m_strText);
    return true;
}

engine::RefString* ZRN_XmlNode::valueAt(size_t index) const
{
    // The cache gets its slots on the first request after init, all null, and each is filled when
    // its value is first asked for. The index must be below the attribute count.
    if (m_values.size() != m_attributes.size())
        m_values.assign(m_attributes.size(), nullptr);
    if (!m_values[index])
        m_values[index] = engine::RefString::create(m_attributes[index].second);
    return m_values[index].get();
}

size_t ZRN_XmlNode::indexOf(std::string_view name) const
{
    for (size_t i = 0; i < m_attributes.size(); ++i)
    {
        if (m_attributes[i].first == name)
            return i;
    }
    return m_attributes.size();
}

engine::RefString* ZRN_XmlNode::queryAttributeByName(const std::string& name) const
{
    const size_t index = indexOf(name);
    return index < m_attributes.size() ? valueAt(index) : engine::RefString::create();
}

engine::RefArray* ZRN_XmlNode::children() const
{
    if (!m_pChildren)
        m_pChildren = engine::RefArray::create();
    return m_pChildren.get();
}

const std::string& ZRN_XmlNode::attributeText(std::string_view name) const
{
    // Static so that the returned reference stays valid when the attribute is absent; otherwise it
    // refers into m_attributes and holds until the next init.
    static const std::string kNone;
    const size_t index = indexOf(name);
    return index < m_attributes.size() ? m_attributes[index].second : kNone;
}

int ZRN_XmlNode::intAttribute(std::string_view name) const
{
    // An absent attribute is converted like an empty text, so the caller cannot tell the two
    // apart; the other typed getters work the same way.
    return engine::RefString::toInt(attributeText(name));
}

unsigned ZRN_XmlNode::uintAttribute(std::string_view name) const
{
    return engine::RefString::toUnsigned(attributeText(name));
}

float ZRN_XmlNode::floatAttribute(std::string_view name) const
{
    return engine::RefString::toFloat(attributeText(name));
}

bool ZRN_XmlNode::boolAttribute(std::string_view name) const
{
    return engine::RefString::toBool(attributeText(name));
}

engine::RefString* ZRN_XmlNode::getText() const
{
    if (!m_pText)
        m_pText = engine::RefString::create(m_strText);
    return m_pText.get();
}

engine::RefArray* ZRN_XmlNode::getAttributes() const
{
    if (!m_pAttributes)
    {
        m_pAttributes = engine::RefArray::create();
        for (size_t i = 0; i < m_attributes.size(); ++i)
        {
            // The attribute object shares its value string with queryAttributeByName, so a change
            // made through one is seen through the other, but not by attributeText.
            ZRN_XmlAttribute* converted = new ZRN_XmlAttribute(m_attributes[i].first, valueAt(i));
            m_pAttributes->addObject(converted);
            converted->release();
        }
    }
    return m_pAttributes.get();
}

const ZRN_XmlNode& ZRN_XmlNode::operator[](const std::string& name) const
{
    // A node without attributes returns itself even when a child has the name. As a miss also
    // gives this node, a chain such as node["a"]["b"] never meets null, and only comparing
    // addresses reveals the miss.
    if (m_attributes.empty() || name.empty())
        return *this;
    if (!m_pChildren)
        return *this;
    for (engine::Ref* object : *m_pChildren)
    {
        auto* child = static_cast<const ZRN_XmlNode*>(object);
        if (name == child->nameText())
            return *child;
    }
    return *this;
}

ZRN_XmlNode& ZRN_XmlNode::operator[](const std::string& name)
{
    // Casting const away is sound because this overload runs on a non-const node, and the result
    // is that node or one of its children.
    return const_cast<ZRN_XmlNode&>(static_cast<const ZRN_XmlNode&>(*this)[name]);
}

void ZRN_XmlNode::print()
{
    std::cout << '<' << nameText() << ' ';
    for (const auto& [name, value] : m_attributes)
        std::cout << name << "=\"" << value << "\" ";
    std::cout << "/>" << std::endl;
    // Reads the member rather than children(), which would create an empty array for every leaf
    // printed.
    if (m_pChildren)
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
    // Entries the array held before the call count too, so pass an empty array to learn whether
    // this path matched.
    return array->count() > 0;
}

void ZRN_XmlNode::visitNodesByPath(const engine::RefArray* nodes, const std::string& path,
                                   const std::function<void(ZRN_XmlNode*)>& visit)
{
    visitPath(nodes, path, visit);
}

void ZRN_XmlNode::visitPath(const engine::RefArray* nodes, std::string_view path,
                            const std::function<void(ZRN_XmlNode*)>& visit)
{
    if (!nodes)
        return;
    // For "a|b", bar is 1, the step is "a" and the recursion gets "b"; there bar is npos, the step
    // is the whole remainder, and matching nodes are visited.
    const size_t bar = path.find('|');
    const std::string_view step = path.substr(0, bar);
    for (engine::Ref* object : *nodes)
    {
        auto* node = static_cast<ZRN_XmlNode*>(object);
        if (step != node->nameText())
            continue;
        if (bar == std::string_view::npos)
            visit(node);
        else
            visitPath(node->m_pChildren.get(), path.substr(bar + 1), visit);
    }
}
