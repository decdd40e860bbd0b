#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One value of an XML property list ("plist"): a dictionary, array, string, number,
// boolean, date or data (the last two kept as their text).
class PropertyList {
public:
    enum class Type { None, String, Integer, Real, Boolean, Date, Data, Array, Dictionary };

    // Parses a whole XML property-list document. False (and `error` with a line number) for
    // anything that is not one.
    static bool parse(const char* data, size_t size, PropertyList& out, std::string& error);

    Type type() const { return type_; }
    bool isDictionary() const { return type_ == Type::Dictionary; }
    bool isArray() const { return type_ == Type::Array; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Real; }

    const std::string& text() const { return text_; }
    double number() const { return number_; }
    bool boolean() const { return type_ == Type::Boolean ? boolean_ : number_ != 0.0; }

    // Dictionary access; null when absent or when this is no dictionary.
    const PropertyList* find(const std::string& key) const;
    const std::vector<std::pair<std::string, PropertyList>>& entries() const { return entries_; }
    const std::vector<PropertyList>& items() const { return items_; }

private:
    friend class PropertyListReader;
    Type type_ = Type::None;
    std::string text_;
    double number_ = 0.0;
    bool boolean_ = false;
    std::vector<std::pair<std::string, PropertyList>> entries_;
    std::vector<PropertyList> items_;
};

}  // namespace engine
