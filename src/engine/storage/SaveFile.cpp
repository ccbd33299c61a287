/*
 * Gives one interface to two kinds of place, a file in the data folder or a shared string in
 * memory; whether _memory is set decides which. Typed access loads the whole text, parses it into
 * a SaveDocument and, when storing, writes the whole text back only if it differs.
 */
#include "engine/storage/SaveFile.h"

#include "base/Error.h"
#include "engine/Application.h"
#include "engine/storage/Files.h"

namespace zt {

SaveFile SaveFile::OnDisk(std::string name) {
    SaveFile file;
    file._path = Application::DataFolder() + "/" + name;
    file._name = std::move(name);
    return file;
}

std::string SaveFile::FreeNameAside(const std::string& name, std::string_view reason) {
    // Without a dot, substr(0, npos) takes the whole name and the extension stays empty: "notes"
    // becomes "notes-damaged", then "notes-damaged-2". The name is not reserved, so it is free
    // only until something creates it.
    size_t dot = name.rfind('.');
    std::string stem = name.substr(0, dot) + "-" + std::string(reason);
    std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    std::string aside = stem + extension;
    for (int n = 2; OnDisk(aside).Exists(); ++n) aside = stem + "-" + std::to_string(n) + extension;
    return aside;
}

SaveFile SaveFile::InMemory(std::string name) {
    SaveFile file;
    file._name = std::move(name);
    // The pointer marks the place as in memory and is shared by copies of the handle; the empty
    // optional inside it means that the place does not exist yet.
    file._memory = std::make_shared<std::optional<std::string>>();
    return file;
}

bool SaveFile::Exists() const { return _memory ? _memory->has_value() : Files::Exists(_path); }

void SaveFile::Delete() const { _memory ? _memory->reset() : Files::Delete(_path); }

SaveDocument SaveFile::Open() const { return Exists() ? SaveDocument(_name, LoadRaw()) : SaveDocument(_name); }

void SaveFile::Commit(const SaveDocument& document) const {
    std::string text = document.ToText();
    if (!Exists() || LoadRaw() != text) SaveRaw(text);
}

// The text as read serves both to parse and to tell whether writing would change anything.
void SaveFile::Store(std::string_view key, const StoredValue& value) const {
    std::optional<std::string> before;
    if (Exists()) before = LoadRaw();
    SaveDocument document = before ? SaveDocument(_name, *before) : SaveDocument(_name);
    document.Set(key, value);
    std::string text = document.ToText();
    // An empty optional differs from every text, so the first value stored in a missing place is
    // always written.
    if (text != before) SaveRaw(text);
}

std::string SaveFile::LoadRaw() const {
    if (!_memory) return Files::Read(_path);
    if (!Exists()) throw Error(ErrorKind::IO, "There is no " + _name);
    return **_memory;
}

void SaveFile::SaveRaw(std::string_view text) const { _memory ? void(*_memory = text) : Files::Replace(_path, text); }

} // namespace zt
