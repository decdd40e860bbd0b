APP_STL := c++_shared
APP_CPPFLAGS := -std=c++17 -fexceptions -frtti
APP_ABI := armeabi-v7a arm64-v8a
APP_PLATFORM := android-21
