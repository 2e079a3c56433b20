// The donation panel and its dealings with the store. A donation unlocks nothing.
#pragma once

#include "engine/platform/store.h"
#include "game/spare/iap_button.h"

#include <map>

namespace tesk {

class Spinner;

// Must outlive the store's answers.
class IAP {
public:
    struct Needs {
        Store& store;
        PlatformName platform;
        const Str& str;
        Sound& sound;
        Spinner& spinner;
    };

    struct Options {
        ProductIdentifiers productIdentifiers;
        // By product. Such a callback ends the purchase by clearing `isPurchaseButtonTap`.
        std::map<std::string, std::function<void(TransactionState)>> transactionCallback;
    };

    // Builds the panel out of sight, and starts the store's service.
    IAP(Node parent, const Needs& needs, Options options);
    IAP(const IAP&) = delete;

    void view();
    // Does nothing while a purchase is in progress.
    void hide();
    void setText() { view_.setText(); }

    bool isActive() const { return game_.store.isActive(); }
    void consumePurchase(const std::string& product);
    void ownedButton(const std::string& product) { view_.markOwned(product); }

    // A purchase is in progress.
    bool isPurchaseButtonTap = false;

private:
    bool isApple() const { return storeName_ == StoreName::apple; }
    void loadProducts();
    void loadAppleProducts();
    void purchase(const std::string& product);
    void onTransaction(const Transaction& transaction);

    const Needs game_;
    const Options options_;
    const StoreName storeName_;
    Node group_;
    IAPButton view_;
    bool areProductsLoaded_ = false;
    bool isShown_ = false;
};

} // namespace tesk
