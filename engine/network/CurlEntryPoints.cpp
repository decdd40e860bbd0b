// The libcurl functions the engine calls, defined over the library opened on the first
// transfer (platform/LazyLibrary.h): a program that makes no HTTP request before its first
// frame starts without libcurl and the thirty libraries it brings. Hidden, so a program that
// links libcurl itself keeps calling the library directly.
#define CURL_DISABLE_TYPECHECK
#include "platform/LazyLibrary.h"

#include <cstdarg>

#pragma GCC visibility push(hidden)
#include <curl/curl.h>

LAZY_LIBRARY(curl, "libcurl.so.4")

extern "C" {

LAZY_ENTRY(curl, CURLcode, curl_global_init, (long flags), (flags), CURLE_FAILED_INIT)
LAZY_ENTRY(curl, CURL*, curl_easy_init, (void), (), nullptr)
LAZY_ENTRY(curl, void, curl_easy_cleanup, (CURL * easy), (easy), void())
LAZY_ENTRY(curl, const char*, curl_easy_strerror, (CURLcode code), (code), "libcurl is missing")
LAZY_ENTRY(curl, CURLM*, curl_multi_init, (void), (), nullptr)
LAZY_ENTRY(curl, CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi), CURLM_INTERNAL_ERROR)
LAZY_ENTRY(curl, CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL* easy), (multi, easy), CURLM_INTERNAL_ERROR)
LAZY_ENTRY(curl, CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL* easy), (multi, easy),
           CURLM_INTERNAL_ERROR)
LAZY_ENTRY(curl, CURLMsg*, curl_multi_info_read, (CURLM * multi, int* left), (multi, left), nullptr)
LAZY_ENTRY(curl, CURLMcode, curl_multi_perform, (CURLM * multi, int* running), (multi, running),
           CURLM_INTERNAL_ERROR)
LAZY_ENTRY(curl, CURLMcode, curl_multi_poll,
           (CURLM * multi, struct curl_waitfd* fds, unsigned int count, int timeoutMs, int* ready),
           (multi, fds, count, timeoutMs, ready), CURLM_INTERNAL_ERROR)
LAZY_ENTRY(curl, CURLMcode, curl_multi_wakeup, (CURLM * multi), (multi), CURLM_INTERNAL_ERROR)
LAZY_ENTRY(curl, struct curl_slist*, curl_slist_append, (struct curl_slist * list, const char* line),
           (list, line), nullptr)
LAZY_ENTRY(curl, void, curl_slist_free_all, (struct curl_slist * list), (list), void())

// libcurl's declarations end the fixed parameters on an enum, which clang counts as promoted;
// it has the size of an int, so va_start finds what follows it.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif
static_assert(sizeof(CURLoption) == sizeof(int) && sizeof(CURLINFO) == sizeof(int), "enums passed as ints");

// The option's type is told by its number's range, as libcurl reads it.
CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...)
{
    static const auto real = LAZY_FUNCTION(curl, curl_easy_setopt);
    if (!real)
        return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = real(easy, option, va_arg(args, long));
    else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB)
        result = real(easy, option, va_arg(args, curl_off_t));
    else // data, string, list and callback pointers alike
        result = real(easy, option, va_arg(args, void*));
    va_end(args);
    return result;
}

// Every piece of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...)
{
    va_list args;
    va_start(args, info);
    void* out = va_arg(args, void*);
    va_end(args);
    static const auto real = LAZY_FUNCTION(curl, curl_easy_getinfo);
    return real ? real(easy, info, out) : CURLE_FAILED_INIT;
}

#if defined(__clang__)
#pragma clang diagnostic pop
#endif

} // extern "C"

#pragma GCC visibility pop
