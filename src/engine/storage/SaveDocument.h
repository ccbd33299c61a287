#pragma once

#include <memory>
#include <string>

#include "engine/storage/StoredValue.h"

namespace zt {

// The parsed text of a save file: one object whose members are {"__type": ..., "value": ...}. Keys keep their order,
// and those that are not set stay as they were.
class SaveDocument {
public:
    // `name` is the file's, for errors. Text that is not one JSON object is a Format error.
    explicit SaveDocument(std::string name, std::string_view text = "{}");
    SaveDocument(SaveDocument&&) noexcept;
    ~SaveDocument();

    bool Has(std::string_view key) const;
    // A missing key is a KeyNotFound error.
    StoredValue Get(std::string_view key) const;
    void Set(std::string_view key, const StoredValue& value);
    std::string ToText() const;

private:
    std::string _name;
    std::unique_ptr<Json> _root;
};

} // namespace zt
