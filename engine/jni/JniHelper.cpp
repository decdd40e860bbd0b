#include "jni/JniHelper.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {

std::atomic<JavaVM*> s_vm{nullptr};

// Detaches the threads this bridge attached when they end.
struct ThreadDetacher {
  JavaVM* vm = nullptr;
  ~ThreadDetacher() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local ThreadDetacher t_detacher;

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `i`, advancing it; malformed input yields U+FFFD.
char32_t decodeUtf8(const std::string& s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  int extra;
  char32_t cp;
  char32_t min;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, min = 0x10000;
  } else {
    return kReplacement;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { s_vm.store(vm); }

JavaVM* JniHelper::getJavaVM() { return s_vm.load(); }

JNIEnv* JniHelper::getEnv() {
  JavaVM* vm = s_vm.load();
  if (!vm) return nullptr;
  void* env = nullptr;
  jint rc = vm->GetEnv(&env, JNI_VERSION_1_6);
  if (rc == JNI_OK) return static_cast<JNIEnv*>(env);
  if (rc != JNI_EDETACHED) return nullptr;
  JNIEnv* attached = nullptr;
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) {
    return nullptr;
  }
  t_detacher.vm = vm;
  return attached;
}

bool JniHelper::clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionDescribe();
  env->ExceptionClear();
  return true;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const std::string& classPath,
                                    const std::string& methodName,
                                    const std::string& descriptor) {
  info = JniMethodInfo();
  JNIEnv* env = getEnv();
  if (!env) return false;
  jclass cls = env->FindClass(classPath.c_str());
  if (clearException(env) || !cls) return false;
  jmethodID method = env->GetStaticMethodID(cls, methodName.c_str(), descriptor.c_str());
  if (clearException(env) || !method) {
    env->DeleteLocalRef(cls);
    return false;
  }
  info.env = env;
  info.classID = cls;
  info.methodID = method;
  return true;
}

std::string JniHelper::toString(JNIEnv* env, jstring text) {
  if (!env || !text) return "";
  jsize length = env->GetStringLength(text);
  std::vector<jchar> units(static_cast<std::size_t>(length));
  env->GetStringRegion(text, 0, length, units.data());
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t cp = units[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    appendUtf8(out, cp);
  }
  return out;
}

jstring JniHelper::toJString(JNIEnv* env, const std::string& text) {
  if (!env) return nullptr;
  std::vector<jchar> units;
  units.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = decodeUtf8(text, i);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      units.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
      units.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
    } else {
      units.push_back(static_cast<jchar>(cp));
    }
  }
  return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

bool JniHelper::begin(JNIEnv*& env, JniMethodInfo& info, const std::string& classPath,
                      const std::string& name, const std::string& descriptor) {
  env = getEnv();
  if (!env) return false;
  if (env->PushLocalFrame(16) != JNI_OK) {
    clearException(env);
    return false;
  }
  if (!getStaticMethodInfo(info, classPath, name, descriptor)) {
    env->PopLocalFrame(nullptr);
    return false;
  }
  return true;
}

bool JniHelper::end(JNIEnv* env) {
  bool raised = clearException(env);
  env->PopLocalFrame(nullptr);
  return !raised;
}

JniHelper::Result<void> JniHelper::invoke(JNIEnv* env, const JniMethodInfo& info,
                                          const jvalue* args, void*) {
  env->CallStaticVoidMethodA(info.classID, info.methodID, args);
  return true;
}

JniHelper::Result<int> JniHelper::invoke(JNIEnv* env, const JniMethodInfo& info,
                                         const jvalue* args, int*) {
  return static_cast<int>(env->CallStaticIntMethodA(info.classID, info.methodID, args));
}

JniHelper::Result<bool> JniHelper::invoke(JNIEnv* env, const JniMethodInfo& info,
                                          const jvalue* args, bool*) {
  return env->CallStaticBooleanMethodA(info.classID, info.methodID, args) == JNI_TRUE;
}

JniHelper::Result<std::string> JniHelper::invoke(JNIEnv* env, const JniMethodInfo& info,
                                                 const jvalue* args, std::string*) {
  auto text = static_cast<jstring>(env->CallStaticObjectMethodA(info.classID, info.methodID, args));
  if (env->ExceptionCheck()) return std::nullopt;
  return toString(env, text);
}

}  // namespace engine
