LOCAL_PATH := $(call my-dir)
ROOT := $(LOCAL_PATH)/../../..

include $(CLEAR_VARS)
LOCAL_MODULE := zrngame

# Every source of the game and of the engine, less the desktop back end and the desktop's
# entry points that open libcurl and libcrypto on first use (here they are linked).
GAME_SOURCES := $(filter-out %EntryPoints.cpp,$(shell find $(ROOT)/Classes/Game -name '*.cpp'))
ENGINE_SOURCES := $(filter-out $(ROOT)/engine/sdl/% %EntryPoints.cpp,$(shell find $(ROOT)/engine -name '*.cpp'))
LOCAL_SRC_FILES := $(GAME_SOURCES:$(LOCAL_PATH)/%=%) $(ENGINE_SOURCES:$(LOCAL_PATH)/%=%)

LOCAL_C_INCLUDES := $(ROOT)/Classes/Game $(ROOT)/engine
LOCAL_CPPFLAGS := -Wall -Wextra
LOCAL_LDLIBS := -llog -landroid -lz
LOCAL_STATIC_LIBRARIES := tinyxml2 jsoncpp png curl minizip

include $(BUILD_SHARED_LIBRARY)

$(call import-add-path,$(LOCAL_PATH)/thirdparty)
$(call import-module,tinyxml2)
$(call import-module,jsoncpp)
$(call import-module,png)
$(call import-module,curl)
$(call import-module,minizip)
