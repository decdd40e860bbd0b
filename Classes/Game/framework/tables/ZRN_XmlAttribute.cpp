/*
 * Pairs a name with a reference-counted value string for the converted tree; being a leaf, it
 * answers path queries with false and leaves the array passed in as it was, whatever that array
 * holds.
 */
#include "framework/tables/ZRN_XmlAttribute.h"

#include <iostream>

ZRN_XmlAttribute::ZRN_XmlAttribute(const std::string& name, const std::string& value)
    : m_pValue(engine::RefString::create(value))
{
    setName(name);
}

ZRN_XmlAttribute::ZRN_XmlAttribute(const std::string& name, engine::RefString* value)
    : m_pValue(value)
{
    setName(name);
}

ZRN_XmlAttribute::~ZRN_XmlAttribute() = default;

void ZRN_XmlAttribute::print()
{
    std::cout << getName()->getCString() << "=\"" << m_pValue->getCString() << '"';
}

engine::RefArray* ZRN_XmlAttribute::getChilden()
{
    return nullptr;
}

bool ZRN_XmlAttribute::queryNodesByName(const std::string&, engine::RefArray*)
{
    return false;
}
