#include "platform/local/HeadRequest.h"

#include <curl/curl.h>

namespace zt {

HeadRequest::HeadRequest(const std::string& url, int timeoutSeconds) {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready) return;
    _transfers = curl_multi_init();
    _transfer = curl_easy_init();
    curl_easy_setopt(_transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_transfer, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(_transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(_transfer, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up waits for a name look-up that hangs.
    curl_easy_setopt(_transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(_transfer, CURLOPT_TIMEOUT, long(std::max(timeoutSeconds, 1)));
    curl_multi_add_handle(_transfers, _transfer);
}

HeadRequest::~HeadRequest() {
    curl_multi_remove_handle(_transfers, _transfer);
    curl_easy_cleanup(_transfer);
    curl_multi_cleanup(_transfers);
}

std::optional<bool> HeadRequest::Poll() {
    int count = 0;
    if (curl_multi_perform(_transfers, &count) != CURLM_OK) return false;
    if (count > 0) return {};
    const CURLMsg* outcome = curl_multi_info_read(_transfers, &count);
    return outcome && outcome->data.result == CURLE_OK;
}

} // namespace zt
