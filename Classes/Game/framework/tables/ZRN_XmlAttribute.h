#pragma once

#include "framework/tables/ZRN_XmlItem.h"

// One attribute of a converted element: its name and its value.
class ZRN_XmlAttribute : public ZRN_XmlItem
{
public:
    ZRN_XmlAttribute(const std::string& name, const std::string& value);
    // Shares the value string.
    ZRN_XmlAttribute(const std::string& name, engine::RefString* value);
    ~ZRN_XmlAttribute() override;

    engine::RefString* getValue() const { return m_pValue.get(); }

    // Writes name="value".
    void print() override;
    // An attribute has no children: null.
    engine::RefArray* getChilden() override;
    // Nothing lies below an attribute: false.
    bool queryNodesByName(const std::string& path, engine::RefArray* array) override;

private:
    engine::RefPtr<engine::RefString> m_pValue;
};
