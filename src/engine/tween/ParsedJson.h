#pragma once

#include <map>
#include <string>

#include "engine/PerRun.h"
#include "engine/assets/Reader.h"

namespace zt {

// The value as JSON text, whether content gives it as JSON or as a text that spells it.
std::string JsonTextOf(const Reader& reader);
void WithParsedJson(const std::string& text, const std::function<void(const Json&)>& use);

// A field written as JSON that T::Parse understands. Each text is parsed once a run, however many objects use it.
template <class T>
class ParsedJson {
public:
    const T* Get() const { return _value; }

    void Read(const Reader& reader) {
        _value = nullptr;
        if (reader.IsNull()) return;
        auto& known = PerRun<std::map<std::string, T>>();
        std::string text = JsonTextOf(reader);
        if (!known.contains(text)) {
            reader.Try([&] { WithParsedJson(text, [&](const Json& json) { known.emplace(text, T::Parse(json)); }); });
        }
        _value = &known.at(text);
    }

private:
    const T* _value = nullptr;
};

} // namespace zt
