/*
 * Opens a link, or describes it as text, by one rule: IsAddress goes by the prefix, and whatever
 * is no address is looked up among the game's files.
 */
#include "game/core/LinkUtils.h"

#include "engine/assets/Assets.h"
#include "engine/storage/Desktop.h"
#include "game/core/Analytics.h"

namespace zt {

namespace {

bool IsAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

std::optional<std::string> FindPage(const std::string& url) {
    // Keeps a relative path from climbing out of the assets folder; a name such as "a..b" is
    // refused as well.
    if (url.find("..") != std::string::npos) return {};
    return Assets::FindFile(url);
}

} // namespace

void LinkUtils::OpenLink(const std::string& url) {
    // Logged before the link is sorted out, so a link without a page is counted too.
    Analytics::LogEvent("open_url", "url", url);
    if (IsAddress(url)) return Desktop::OpenLink(url);
    // Anything else names a page that ships with the game, such as its terms.
    if (auto page = FindPage(url)) return Desktop::OpenPage(*page);
    Log::Warning("The game has no page " + url);
}

std::string LinkUtils::Describe(const std::string& url) {
    if (IsAddress(url)) return url;
    return FindPage(url).value_or(url);
}

} // namespace zt
