/*
 * Runs a shop from the settings and the preference store, and reports to one listener. Initialize
 * must come first, since it sets the listener and has Open fill the product map. A purchase then
 * passes from InitiatePurchase through Offer, the player's answer and Sell to Deliver. It is
 * counted as pending before the listener sees it, and the count falls once the listener reports it
 * complete. What is still pending is handed over in one batch when the store next opens.
 */
#include "platform/local/LocalStore.h"

#include "engine/Log.h"
#include "engine/storage/Preferences.h"

namespace zt {
namespace {

std::string ReceiptKey(const std::string& id) { return "platform.store.receipt." + id; }
// Counts the purchases that were made but that the game has not yet confirmed.
std::string PendingKey(const std::string& id) { return "platform.store.pending." + id; }

// More than a player could leave unconfirmed: a larger count is damage, and is not delivered.
constexpr int MOST_PENDING = 100;

int Pending(const std::string& id) {
    if (!Preferences::HasKey(PendingKey(id))) return 0;
    int pending = Preferences::GetInt(PendingKey(id), -1);
    if (pending >= 0 && pending <= MOST_PENDING) return pending;
    Log::Warning(fmt::format("The store's pending count of {} is out of range and taken as none", id));
    return 0;
}

void SetPending(const std::string& id, int count) {
    // Zero removes the key, so DeliverPending can pass over settled products just by the key's
    // absence.
    count > 0 ? Preferences::SetInt(PendingKey(id), count) : Preferences::DeleteKey(PendingKey(id));
}

// A damaged count reads as none, so the change starts from zero: adding 1 to a stored 500 leaves
// 1.
void AddPending(const std::string& id, int change) { SetPending(id, Pending(id) + change); }

} // namespace

void LocalStore::InitializeServices(const Object* owner, const std::string& environment, Reply<> done,
                                    ErrorReply failed) {
    _line.Request({"InitializeServices", environment}, WhileAlive(owner, done), Refuse(owner, failed));
}

void LocalStore::Initialize(IStoreListener* listener, const std::vector<ProductDefinition>& catalogue) {
    _listener = listener;
    auto refuse = [this] {
        if (_listener)
            _listener->OnInitializeFailed(StoreFailureReason::PurchasingUnavailable, _line.Refusal().Message);
    };
    // The capture copies the catalogue, so Open does not depend on the caller's vector still
    // existing when the line runs it.
    _line.Request({"Initialize"}, [=, this] { Open(catalogue); }, refuse);
}

const StoreProduct* LocalStore::FindProduct(const std::string& id) const {
    auto found = _products.find(id);
    return found == _products.end() ? nullptr : &found->second;
}

void LocalStore::InitiatePurchase(const std::string& id) {
    _line.Request(
        {"InitiatePurchase", id}, [=, this] { Offer(id); },
        [=, this] { Fail(id, PurchaseFailureReason::PaymentDeclined); });
}

void LocalStore::RestoreTransactions(const Object* owner, Reply<> done, ErrorReply failed) {
    auto restore = [this, done = WhileAlive(owner, done)] {
        for (const auto& [id, product] : _products) {
            // The listener's result is not used, as restoring a receipt changes no pending count.
            // Consumables get no receipt in Sell.
            if (product.HasReceipt && _listener) _listener->ProcessPurchase(product);
        }
        done();
    };
    _line.Request({"RestoreTransactions"}, restore, Refuse(owner, failed));
}

StoreProduct LocalStore::Describe(const ProductDefinition& definition) const {
    const PlatformSettings& settings = _context.Settings;
    auto found = std::ranges::find(settings.StoreListings, definition.Id, &StoreListing::Id);
    // A product without a listing is still sold, under its id as the title and at the default
    // price.
    StoreListing listing = found != settings.StoreListings.end()
                               ? *found
                               : StoreListing{definition.Id, definition.Id, settings.DefaultPrice};
    return {.Id = definition.Id,
            .Type = definition.Type,
            .Title = listing.Title,
            .LocalizedPrice = listing.Price,
            .LocalizedPriceString = fmt::format("{}{:.2f}", settings.CurrencySymbol, listing.Price),
            .IsoCurrencyCode = settings.CurrencyCode,
            .HasReceipt = Preferences::HasKey(ReceiptKey(definition.Id))};
}

void LocalStore::Open(const std::vector<ProductDefinition>& catalogue) {
    if (!_listener) return;
    if (catalogue.empty()) {
        return _listener->OnInitializeFailed(StoreFailureReason::NoProductsAvailable, "The catalogue is empty.");
    }
    // Products are described before OnInitialized, so the listener can look them up from inside
    // that call.
    for (const auto& definition : catalogue) _products[definition.Id] = Describe(definition);
    _listener->OnInitialized();
    DeliverPending();
}

// A count read from the settings bounds this loop, so it is checked; the deliveries end in one write.
void LocalStore::DeliverPending() {
    std::map<std::string, int> left;
    std::vector<StoreProduct> due;
    for (const auto& [id, product] : _products) {
        if (!Preferences::HasKey(PendingKey(id))) continue;
        // A damaged count enters as zero, so the write at the end removes its key.
        left[id] = Pending(id);
        // One entry for each unit: counts of 2 for "a" and 1 for "b" give a, a, b. The answers
        // Complete, Pending, Complete then leave "a" at 1 and "b" at 0.
        due.insert(due.end(), left[id], product);
    }
    if (left.empty() || !_listener) return;
    std::vector<PurchaseProcessingResult> results = _listener->ProcessPendingPurchases(due);
    // Results match the units by position. Units without a result stay pending, and surplus
    // results are ignored.
    for (size_t i = 0; i < std::min(due.size(), results.size()); ++i) {
        if (results[i] == PurchaseProcessingResult::Complete) --left[due[i].Id];
    }
    for (const auto& [id, count] : left) SetPending(id, count);
    Remember();
}

void LocalStore::Offer(const std::string& id) {
    const StoreProduct* product = FindProduct(id);
    // An empty map means that no catalogue was opened, which is a different failure from an
    // unknown id, so it is tested first.
    if (_products.empty()) return Fail(id, PurchaseFailureReason::PurchasingUnavailable);
    if (!product) return Fail(id, PurchaseFailureReason::ProductUnavailable);
    if (product->HasReceipt) return Fail(id, PurchaseFailureReason::DuplicateTransaction);
    if (_sheetIsOpen) return Fail(id, PurchaseFailureReason::ExistingPurchasePending);

    Ask({SheetKind::Purchase, product->Title, product->LocalizedPriceString}, [=, this](bool confirmed) {
        // Cleared before the outcome is reported, so the listener may start another purchase from
        // its callback.
        _sheetIsOpen = false;
        if (!confirmed) return Fail(id, PurchaseFailureReason::UserCancelled);
        Sell(id);
    });
    // Set after Ask, so an exception while opening the sheet does not block later purchases. The
    // answer is deferred and cannot arrive before this line.
    _sheetIsOpen = true;
}

void LocalStore::Sell(const std::string& id) {
    StoreProduct& product = _products.at(id);
    if (product.Type != ProductType::Consumable) {
        product.HasReceipt = true;
        Preferences::SetInt(ReceiptKey(id), 1);
    }
    // Stored before delivery: if the run ends inside the listener, the next Open finds the unit
    // and delivers it.
    AddPending(id, 1);
    Remember();
    Deliver(product);
}

void LocalStore::Deliver(const StoreProduct& product) {
    // A missing listener counts like a Pending answer, and the stored count stays.
    if (!_listener || _listener->ProcessPurchase(product) == PurchaseProcessingResult::Pending) return;
    AddPending(product.Id, -1);
    Remember();
}

void LocalStore::Fail(const std::string& id, PurchaseFailureReason reason) {
    const StoreProduct* product = FindProduct(id);
    // For an unknown id the listener still gets a product, with only its id filled in.
    if (_listener) _listener->OnPurchaseFailed(product ? *product : StoreProduct{id}, reason);
}

} // namespace zt
