#pragma once

#include <string>

namespace engine {

// What typed text may become: characters a keyboard mode accepts, a maximum length in
// characters (cut at a whole character), deleting the last character, masking for passwords.
class TextInputRules {
public:
    enum class Charset { Any, Numeric, Decimal, Phone };
    static constexpr const char* kMask = "\xE2\x97\x8F";  // U+25CF

    // Keeps the characters the charset accepts; drops line breaks unless they are allowed.
    static std::string filter(const std::string& typed, Charset charset, bool allowLineBreaks,
                              const std::string& current);
    // `current` + `typed`, cut so that it holds at most maxLength characters (<= 0: no limit).
    static std::string append(const std::string& current, const std::string& typed, int maxLength);
    // The text after typing: filtered, appended and cut. A line break ends the input
    // (`endsInput`) unless line breaks are allowed; what follows it is dropped.
    static std::string type(const std::string& current, const std::string& typed, Charset charset,
                            bool allowLineBreaks, int maxLength, bool& endsInput);
    static std::string cut(const std::string& text, int maxLength);
    static std::string withoutLastCharacter(const std::string& text);
    static std::string mask(const std::string& text);
};

}  // namespace engine
