#ifndef ZRN_FRAMEWORK_ZRN_FONTS_H
#define ZRN_FRAMEWORK_ZRN_FONTS_H

// The font of every label that code creates in the system font: empty, the platform's default.
inline constexpr const char MESSAGEFONT[] = "";

#endif
