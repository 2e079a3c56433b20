// The billing service of an app store.
#pragma once

#include "engine/time.h"

#include <string>
#include <vector>

namespace tesk {

enum class StoreName { none, apple, google };
enum class TransactionState { purchased, restored, consumed, cancelled, failed };

struct Transaction {
    std::string productIdentifier;
    TransactionState state;
    bool isError = false;
};

// Every listener is called later, never from within one of these calls.
class Store {
public:
    struct Listeners {
        std::function<void(bool isError)> onInit; // Google only: Apple's service is ready at once
        std::function<void(const Transaction&)> onTransaction;
    };

    virtual ~Store() = default;
    // The store that this build was made for.
    virtual StoreName target() const = 0;
    virtual void init(StoreName store, Listeners listeners) = 0;
    virtual bool isActive() const = 0;
    virtual bool canLoadProducts() const = 0;

    virtual void loadProducts(const std::vector<std::string>& identifiers, Action onLoaded) = 0;
    virtual void restore() = 0;
    virtual void purchase(const std::string& identifier) = 0;
    virtual void finishTransaction(const Transaction& transaction) = 0;
    virtual void consumePurchase(const std::string& identifier) = 0;
};

} // namespace tesk
