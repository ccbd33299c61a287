#pragma once

#include <optional>
#include <string>

namespace zt {

struct Curl;

// One HTTP HEAD request, which never blocks and is abandoned when it is destroyed.
class HeadRequest {
public:
    HeadRequest(const std::string& url, int timeoutSeconds);
    HeadRequest(const HeadRequest&) = delete;
    HeadRequest& operator=(const HeadRequest&) = delete;
    ~HeadRequest();

    // Moves the request along. None while it is under way, then whether it succeeded.
    std::optional<bool> Poll();

private:
    const Curl* _curl;
    void* _transfers = nullptr;
    void* _transfer = nullptr;
};

} // namespace zt
