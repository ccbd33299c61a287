#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/storage/SaveDocument.h"

namespace zt {

// A place that holds typed values by key. It is only a handle: copies name the same place, and every call goes there.
// A missing file has no keys. A damaged one throws from every call that needs its keys, so it is never written over
// by accident. Typed calls belong to the main thread; the rest work on any, one writer at a time.
class SaveFile {
public:
    // In the data folder.
    static SaveFile OnDisk(std::string name);
    // A name for keeping a file aside that no file in the data folder has yet: "SaveFile-damaged.es3" for the reason
    // "damaged", then "SaveFile-damaged-2.es3" and on.
    static std::string FreeNameAside(const std::string& name, std::string_view reason);
    // A new place, not yet holding anything.
    static SaveFile InMemory(std::string name);

    const std::string& Name() const { return _name; }
    bool Exists() const;
    bool KeyExists(std::string_view key) const { return Open().Has(key); }
    void Delete() const;

    template <class T>
    T Load(std::string_view key) const {
        return Open().Get(key).As<T>();
    }
    template <class T>
    T Load(std::string_view key, T fallback) const {
        SaveDocument document = Open();
        return document.Has(key) ? document.Get(key).As<T>() : fallback;
    }
    template <class T>
    void Save(std::string_view key, const T& value) const {
        Store(key, StoredValue::Of(value));
    }

    // For several keys with one read, or one write.
    SaveDocument Open() const;
    // Writes only if that would change the file.
    void Commit(const SaveDocument& document) const;

    // A missing file is an IO error.
    std::string LoadRaw() const;
    void SaveRaw(std::string_view text) const;

private:
    SaveFile() = default;
    void Store(std::string_view key, const StoredValue& value) const;

    std::string _name;
    std::string _path;
    std::shared_ptr<std::optional<std::string>> _memory;
};

} // namespace zt
