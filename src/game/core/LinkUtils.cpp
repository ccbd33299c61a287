#include "game/core/LinkUtils.h"

#include "engine/storage/Desktop.h"
#include "game/core/Analytics.h"

namespace zt {

void LinkUtils::OpenLink(const std::string& url) {
    Analytics::LogEvent("open_url", "url", url);
    Desktop::OpenLink(url);
}

} // namespace zt
