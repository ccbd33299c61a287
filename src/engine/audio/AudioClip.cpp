/*
 * Resolves a clip's path to an entry in a table, reading the file's length the first time. Map
 * entries do not move, so clips can point at them while others are added, and two clips of one
 * file compare equal.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include <fmt/format.h>

#include "base/Object.h"
#include "engine/PerRun.h"
#include "engine/assets/Assets.h"
#include "engine/audio/OggReader.h"

namespace zt {

struct AudioClip::Info {
    std::string file;
    float length = 0;
};

AudioClip AudioClip::FromText(std::string_view path) {
    if (path.empty()) return {};

    auto& known = PerRun<std::map<std::string, Info>>();
    const std::string file = Assets::FilePath(fmt::format("audio/{}.ogg", path));
    auto found = known.find(file);
    // If the reader throws, nothing is stored, and the next call tries the file again.
    if (found == known.end())
        found = known.emplace(file, Info{file, static_cast<float>(OggReader(file).Length())}).first;

    AudioClip clip;
    clip._info = &found->second;
    return clip;
}

float AudioClip::Length() const { return _info ? _info->length : 0; }

const std::string& AudioClip::File() const {
    if (!_info) ThrowNullReference();
    return _info->file;
}

} // namespace zt
