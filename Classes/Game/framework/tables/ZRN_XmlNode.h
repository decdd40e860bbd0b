#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/tables/ZRN_XmlItem.h"

// One element of the converted configuration tree: its name, its attributes and child
// elements in document order, and its text.
class ZRN_XmlNode : public ZRN_XmlItem
{
public:
    ZRN_XmlNode();
    ~ZRN_XmlNode() override;

    // Converts a parser element, with its whole subtree, and appends it to the array; false
    // when the parser node is not an element.
    static bool appendConverted(const tinyxml2::XMLNode* node, engine::RefArray* array);

    // Fills the node from a parser element: name, every child element converted, every
    // attribute, text. False for a node that is not an element.
    bool init(const tinyxml2::XMLNode* node);

    // The attribute's value; a new empty engine string when there is none.
    engine::RefString* queryAttributeByName(const std::string& name) const;
    // The value as read, without making an engine string; empty when there is none.
    const std::string& attributeText(std::string_view name) const;
    // The value read as the engine string's intValue, uintValue, floatValue and boolValue read it.
    int intAttribute(std::string_view name) const;
    unsigned uintAttribute(std::string_view name) const;
    float floatAttribute(std::string_view name) const;
    bool boolAttribute(std::string_view name) const;

    // With at least one attribute and a name given, the first child with that name; otherwise,
    // or when none matches, this node.
    ZRN_XmlNode& operator[](const std::string& name);
    const ZRN_XmlNode& operator[](const std::string& name) const;

    engine::RefString* getText() const;
    // The attributes as ZRN_XmlAttribute objects, in document order.
    engine::RefArray* getAttributes() const;
    // Made on first use, so that a leaf holds no array.
    engine::RefArray* getChilden() override { return children(); }
    engine::RefArray* getChilden() const { return children(); }

    // Writes "<name a=\"v\" />" and a line end, then every child the same way.
    void print() override;
    bool queryNodesByName(const std::string& path, engine::RefArray* array) override;

    // For every node reached by the path below this node, creates a T, fills it with
    // readXmlNode and keeps it (one reference, the caller's) when that returns true. Always true.
    template <class T, class Base>
    bool readNodesByName(const std::string& path, std::vector<Base*>& records) const
    {
        return readRecords<T, Base>(m_pChildren.get(), path, records);
    }

    // Visits, in order, every node of the list whose name is the path's first step, and below
    // each, every node matching the rest of the path; every match of every step is entered.
    static void visitNodesByPath(const engine::RefArray* nodes, const std::string& path,
                                 const std::function<void(ZRN_XmlNode*)>& visit);

    // Appends every node visitNodesByPath reaches; true when the array is non-empty afterwards.
    static bool appendNodesByPath(const engine::RefArray* nodes, const std::string& path, engine::RefArray* array);

    // The record walk behind readNodesByName, over a list of nodes.
    template <class T, class Base>
    static bool readRecords(const engine::RefArray* nodes, const std::string& path, std::vector<Base*>& records)
    {
        visitNodesByPath(nodes, path, [&records](ZRN_XmlNode* node) {
            T* record = new T();
            if (record->readXmlNode(node))
                records.push_back(record);
            else
                record->release();
        });
        return true;
    }

private:
    // Names and values as read; the engine strings handed out are made on first use, since a
    // table reads few of them and whole files are converted.
    std::vector<std::pair<std::string, std::string>> m_attributes;
    mutable std::vector<engine::RefPtr<engine::RefString>> m_values;
    mutable engine::RefPtr<engine::RefArray> m_pAttributes;
    mutable engine::RefPtr<engine::RefArray> m_pChildren;
    std::string m_strText;
    mutable engine::RefPtr<engine::RefString> m_pText;

    engine::RefString* valueAt(size_t index) const;
    // The index of the first attribute of that name; the attribute count when there is none.
    size_t indexOf(std::string_view name) const;
    engine::RefArray* children() const;
    // The walk of visitNodesByPath, stepping along the path without copying it.
    static void visitPath(const engine::RefArray* nodes, std::string_view path,
                          const std::function<void(ZRN_XmlNode*)>& visit);
};
