#pragma once

#include <string>

#include <tinyxml2.h>

#include "base/Ref.h"
#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "base/RefString.h"

// Base of the converted configuration tree: a document, an element or an attribute, each
// with a name.
class ZRN_XmlItem : public engine::Ref
{
public:
    ZRN_XmlItem();
    ~ZRN_XmlItem() override;

    // Writes the item to standard output.
    virtual void print() = 0;
    // The item's child nodes; null for an item that has none.
    virtual engine::RefArray* getChilden() = 0;
    // Appends the nodes reached by an element path ("a|b|c") below this item; true when the
    // array is non-empty afterwards.
    virtual bool queryNodesByName(const std::string& path, engine::RefArray* array) = 0;

    // The same string for the item's whole life, made on first use.
    engine::RefString* getName() const;
    void setName(const std::string& name);
    void setName(const char* name);
    // The name as it stands, without making the engine string.
    const std::string& nameText() const { return m_pName ? m_pName->getString() : m_strName; }

    // True when the parser node is an element with that name.
    static bool isNodeNameCompare(const tinyxml2::XMLNode* node, const std::string& name);
    // Copies an element's text (empty when it has none) into the string; false when the node
    // is not an element.
    static bool nodeGetAttributeContent(const tinyxml2::XMLNode* node, engine::RefString* content);
    // Appends each part of the text between separators to the array as an engine string.
    static void splitStringByChar(char separator, const std::string& text, engine::RefArray* array);

private:
    // Converted trees hold many items whose names only the tree itself reads.
    std::string m_strName;
    mutable engine::RefPtr<engine::RefString> m_pName;
};
