#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

// Process-wide log. The default sink writes "[level] message" to stderr; tests install a
// capturing sink (see LogCapture). Thread-safe.
class Log {
public:
    static void write(LogLevel level, const std::string& message);
    static void setSink(LogSink sink);
    static void resetSink();
    // Messages below this level are dropped (default Debug).
    static void setMinimumLevel(LogLevel level);
    static LogLevel getMinimumLevel();
    static const char* levelName(LogLevel level);
};

void log(LogLevel level, const std::string& message);
// Formats with printf rules; the format must be a literal of the code, never data.
void logf(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

void logAssertFailure(const char* condition, const std::string& message, const char* file,
                      const char* function, int line);

} // namespace engine

// Logs an error with the source file, function and line when cond is false.
#define ENGINE_ASSERT_LOG(cond, msg)                                                     \
    do {                                                                                 \
        if (!(cond))                                                                     \
            ::engine::logAssertFailure(#cond, (msg), __FILE__, __func__, __LINE__);      \
    } while (0)
