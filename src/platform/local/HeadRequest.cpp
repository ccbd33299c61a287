/*
 * Makes one HEAD request without blocking, through a libcurl that is loaded at run time. The
 * constructor sets up the transfer, repeated calls to Poll drive it and report the outcome, and
 * the destructor releases it. If the library cannot be loaded, the object holds no transfer and
 * Poll answers false.
 */
#include "platform/local/HeadRequest.h"

#include <curl/curl.h>
#include <dlfcn.h>

namespace zt {

// The transfer library and the many it links take megabytes of memory, and a game with no connectivity address never
// makes a request, so it is loaded on the first one.
struct Curl {
    // decltype takes only the types from the header and does not refer to the functions, so the
    // program does not have to link to the library.
    decltype(&curl_global_init) globalInit;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
};

namespace {

// None when the library is missing.
const Curl* LoadCurl() {
    // A static local is initialized once, even with several threads, so a failed load is
    // remembered too and not tried again.
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return {};
        bool complete = true;
        auto find = [&]<class F>(F& function, const char* name) {
            function = reinterpret_cast<F>(dlsym(library, name));
            // One missing function is enough to reject the library, so no caller has to check
            // single pointers.
            complete = complete && function;
        };
        Curl found;
        find(found.globalInit, "curl_global_init");
        find(found.multiInit, "curl_multi_init");
        find(found.easyInit, "curl_easy_init");
        find(found.easySetopt, "curl_easy_setopt");
        find(found.multiAddHandle, "curl_multi_add_handle");
        find(found.multiRemoveHandle, "curl_multi_remove_handle");
        find(found.easyCleanup, "curl_easy_cleanup");
        find(found.multiCleanup, "curl_multi_cleanup");
        find(found.multiPerform, "curl_multi_perform");
        find(found.multiInfoRead, "curl_multi_info_read");
        // The global set-up has to succeed before any other function of the library is used.
        if (!complete || found.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return {};
        return found;
    }();
    return curl ? &*curl : nullptr;
}

} // namespace

HeadRequest::HeadRequest(const std::string& url, int timeoutSeconds) : _curl(LoadCurl()) {
    if (!_curl) return;
    _transfers = _curl->multiInit();
    _transfer = _curl->easyInit();
    // libcurl copies the string, so the address need not outlive the constructor.
    _curl->easySetopt(_transfer, CURLOPT_URL, url.c_str());
    _curl->easySetopt(_transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // The option function is variadic and reads numbers as long, so the suffix is needed: a plain
    // 1 would be passed as an int.
    _curl->easySetopt(_transfer, CURLOPT_NOBODY, 1L);
    // Makes a status of 400 or above, such as 404, fail the transfer, which Poll then reports as
    // false.
    _curl->easySetopt(_transfer, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    _curl->easySetopt(_transfer, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up waits for a name look-up that hangs.
    _curl->easySetopt(_transfer, CURLOPT_QUICK_EXIT, 1L);
    // Zero would mean no time limit to libcurl, so 0 and negative values become one second.
    _curl->easySetopt(_transfer, CURLOPT_TIMEOUT, long(std::max(timeoutSeconds, 1)));
    _curl->multiAddHandle(_transfers, _transfer);
}

HeadRequest::~HeadRequest() {
    if (!_curl) return;
    // The transfer has to leave the multi handle before it is cleaned up, and the multi handle
    // goes last.
    _curl->multiRemoveHandle(_transfers, _transfer);
    _curl->easyCleanup(_transfer);
    _curl->multiCleanup(_transfers);
}

// Does what can be done now and returns; an empty answer means the transfer is still running and
// needs another call. Reading the outcome takes it off libcurl's queue, so it can be had once: a
// call after that finds no message and answers false, even if the request had succeeded.
std::optional<bool> HeadRequest::Poll() {
    int count = 0;
    if (!_curl || _curl->multiPerform(_transfers, &count) != CURLM_OK) return false;
    if (count > 0) return {};
    const CURLMsg* outcome = _curl->multiInfoRead(_transfers, &count);
    return outcome && outcome->data.result == CURLE_OK;
}

} // namespace zt
