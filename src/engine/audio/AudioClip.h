#pragma once

#include <string>
#include <string_view>

namespace zt {

// A handle to an Ogg file under assets/audio; none by default, and as cheap to copy as a pointer.
class AudioClip {
public:
    AudioClip() = default;
    // "effects/ding" is assets/audio/effects/ding.ogg, and the empty text is none. A missing file is a Content error.
    static AudioClip FromText(std::string_view path);

    explicit operator bool() const { return _info != nullptr; }
    bool operator==(const AudioClip&) const = default;

    // In seconds; 0 for none.
    float Length() const;
    // The file on disk.
    const std::string& File() const;

private:
    struct Info;

    const Info* _info = nullptr;
};

} // namespace zt
