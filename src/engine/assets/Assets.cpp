/*
 * Reads JSON configuration into Asset objects and keeps them in the run's Catalogue, where Find
 * and WithLabel look them up. A Batch does the loading: AddFile parses sources into entries, then
 * Load merges bases, creates the assets, reads their fields and calls OnLoaded, finishing each
 * step for all entries before the next. Assets written inside another come through AddInPlace. The
 * catalogue owns every asset until the run ends, so the plain pointers handed out last as long.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/PerRun.h"
#include "engine/assets/Fields.h"

namespace zt {
namespace {

// A file of assets, or a text given in place of one.
struct Source {
    std::string name;
    // Called once for the batch, and again for each later "$base" that names one of its assets.
    std::function<std::string()> read;
};

// The two maps point at objects owned by assets. When that vector grows it moves the unique_ptrs,
// not the objects, so the pointers stay valid.
struct Catalogue {
    std::vector<std::unique_ptr<Asset>> assets;
    std::map<std::string, Asset*, std::less<>> byId;
    std::map<std::string, std::vector<Asset*>, std::less<>> byLabel;
    // What each was read from, for the "$base" of assets that are loaded later, which read it again. Kept, the trees
    // of all the configuration took megabytes for a lookup that only a later load makes.
    std::map<std::string, std::shared_ptr<const Source>, std::less<>> sources;
    // While files are being read, OnLoaded has to wait for all of them.
    bool loading = false;
};

Catalogue& TheCatalogue() { return PerRun<Catalogue>(); }

Asset* Keep(std::unique_ptr<Record> record, const Reader& reader) {
    // Checked before release gives up ownership; a null record fails here too.
    if (!dynamic_cast<Asset*>(record.get())) reader.Fail("\"$type\" must name an asset type");
    return TheCatalogue().assets.emplace_back(static_cast<Asset*>(record.release())).get();
}

// Loads several files as one: all their assets exist before any is read, so they can refer to each other.
class Batch {
public:
    void AddFile(std::shared_ptr<const Source> source) {
        try {
            AddEntries(ParseJson(source->read()), Json::object(), source);
        } catch (...) {
            throw Error(ErrorKind::Content, fmt::format("{}: {}", source->name, Error::Current().Message()));
        }
    }

    void Load() {
        Catalogue& catalogue = TheCatalogue();
        size_t first = catalogue.assets.size();
        catalogue.loading = true;
        // Bases come first, since Create reads "$labels" from the merged value and a base may
        // supply them.
        for (Entry& entry : _entries) Inherit(entry, 0);
        for (Entry& entry : _entries) Create(entry);
        for (Entry& entry : _entries) ReadRecord(entry.GetReader(), *entry.asset);
        // Registered after the merging, so that BaseOf finds this batch's own assets in _entries
        // instead of reading their source again.
        for (Entry& entry : _entries) catalogue.sources[entry.id] = entry.source;
        catalogue.loading = false;
        // The range includes assets added in place during the reading. One that an OnLoaded adds
        // lies past end, and AddInPlace makes its call, as loading is false by now.
        for (size_t i = first, end = catalogue.assets.size(); i < end; ++i) catalogue.assets[i]->OnLoaded();
    }

private:
    struct Entry {
        Reader GetReader() const { return {value, context, id}; }
        std::string id;
        Json value;
        ReadContext context;
        std::shared_ptr<const Source> source;
        Asset* asset = nullptr;
    };

    // A list holds entries; so does an object with "$items", whose other members are their defaults.
    void AddEntries(const Json& value, const Json& defaults, const std::shared_ptr<const Source>& source) {
        if (value.is_array()) {
            for (const Json& item : value) AddEntries(item, defaults, source);
            return;
        }
        Json merged = defaults;
        // update replaces whole top-level members, so an entry's nested object displaces the
        // default one instead of merging with it.
        merged.update(value);
        // The list is taken from value because merged has just lost it. With "a": 1 beside
        // "$items", an item that sets "a": 2 keeps 2 and one without "a" gets 1.
        if (merged.erase("$items")) return AddEntries(value["$items"], merged, source);
        std::string id = merged.value("$id", "");
        if (id.empty()) throw Error("an asset has no \"$id\"");
        _entries.push_back({id, std::move(merged), {source->name, true}, source});
    }

    // Works in place and drops "$base", so an entry already resolved as another's base returns at
    // once.
    void Inherit(Entry& entry, size_t depth) {
        if (!entry.value.contains("$base")) return;
        Json merged = BaseOf(entry, depth);
        // Unlike update, merge_patch goes into nested objects, and a null removes the base's
        // member: {"p": {"a": 1, "b": 2}} patched with {"p": {"b": null}} leaves {"p": {"a": 1}}.
        // Lists are replaced whole.
        merged.merge_patch(entry.value);
        merged.erase("$base");
        entry.value = std::move(merged);
    }

    Json BaseOf(const Entry& entry, size_t depth) {
        const Json& baseId = entry.value["$base"];
        for (const auto& [id, source] : TheCatalogue().sources) {
            if (baseId == id) return ReadAgain(source, id);
        }
        auto base = std::ranges::find_if(_entries, [&](const Entry& other) { return baseId == other.id; });
        // A chain without a loop can't be longer than the batch. If two entries name each other,
        // the depth reaches 3 with a size of 2 and this fails instead of recursing for ever.
        if (base == _entries.end() || depth > _entries.size())
            entry.GetReader().Fail("\"$base\" is unknown or circular");
        // The base has to be complete before its value is copied, as it may have a base too.
        Inherit(*base, depth + 1);
        return base->value;
    }

    // An asset that an earlier batch loaded, as it was before it was read.
    static Json ReadAgain(const std::shared_ptr<const Source>& source, const std::string& id) {
        // This batch is never loaded, so parsing the source again creates no second set of assets.
        Batch again;
        again.AddFile(source);
        auto entry = std::ranges::find(again._entries, id, &Entry::id);
        if (entry == again._entries.end()) throw Error(ErrorKind::Content, source->name + " no longer holds " + id);
        // The entry is back as it was written, so its own "$base" still has to be merged.
        again.Inherit(*entry, 0);
        return std::move(entry->value);
    }

    // Makes the object and files it under its id and labels; Load reads its fields later.
    void Create(Entry& entry) {
        Reader reader = entry.GetReader();
        entry.asset = Keep(reader.CreateNamedRecord(), reader);
        entry.asset->SetAssetId(entry.id);
        // emplace leaves an existing id alone and reports it, whether this batch or an earlier one
        // took it.
        if (!TheCatalogue().byId.emplace(entry.id, entry.asset).second) reader.Fail("the id is taken");
        if (!entry.value.contains("$labels")) return;
        Reader(entry.value["$labels"], entry.context, "$labels", &reader).ForEachElement([&](const Reader& label) {
            TheCatalogue().byLabel[label.AsText()].push_back(entry.asset);
        });
    }

    std::vector<Entry> _entries;
};

} // namespace

void Assets::LoadConfiguration() {
    Batch batch;
    for (const std::string& path : ListFiles("config", ".json")) {
        // The lambda keeps the path and not the text, so a later "$base" goes back to the disk.
        batch.AddFile(std::make_shared<Source>(path, [path] { return ReadFile(path); }));
    }
    batch.Load();
}

void Assets::LoadText(std::string_view json, std::string_view source) {
    Batch batch;
    // There is no file to go back to, so the lambda owns a copy of the text.
    batch.AddFile(std::make_shared<Source>(std::string(source), [text = std::string(json)] { return text; }));
    batch.Load();
}

// The asset gets no id or label here, so All returns it but Find and WithLabel don't.
Asset* Assets::AddInPlace(std::unique_ptr<Record> record, const Reader& reader) {
    Asset* asset = Keep(std::move(record), reader);
    ReadRecord(reader, *asset);
    // During a batch the call is left to Load, which makes it once everything has been read.
    if (!TheCatalogue().loading) asset->OnLoaded();
    return asset;
}

Asset* Assets::Find(std::string_view id) {
    auto found = TheCatalogue().byId.find(id);
    return found == TheCatalogue().byId.end() ? nullptr : found->second;
}

std::vector<Asset*> Assets::WithLabel(std::string_view label) {
    auto found = TheCatalogue().byLabel.find(label);
    return found == TheCatalogue().byLabel.end() ? std::vector<Asset*>() : found->second;
}

std::vector<Asset*> Assets::All() {
    std::vector<Asset*> all;
    for (auto& asset : TheCatalogue().assets) all.push_back(asset.get());
    return all;
}

// Get comes here for an unknown id and for an asset of another type, since its cast gives null in
// both cases.
void Assets::FailMissing(std::string_view id) {
    throw Error(ErrorKind::Content, fmt::format("There is no asset \"{}\" of the wanted type", id));
}

} // namespace zt
