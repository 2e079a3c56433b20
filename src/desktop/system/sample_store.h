// Stands in for store billing: an alert asks about each purchase, and what is bought is kept for the run.
#pragma once

#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scheduler.h"

#include <set>

namespace tesk {

class SampleStore : public Store {
public:
    static constexpr Ms answerTime = 100ms;

    SampleStore(Scheduler& clock, Device& device, Dialogs& dialogs)
        : clock_(clock), device_(device), dialogs_(dialogs)
    {
    }

    StoreName target() const override { return StoreName::none; }
    void init(StoreName store, Listeners listeners) override;
    bool isActive() const override { return isActive_; }
    bool canLoadProducts() const override { return isActive_; }

    void loadProducts(const std::vector<std::string>& identifiers, Action onLoaded) override;
    void restore() override;
    // Fails for a product that was never loaded.
    void purchase(const std::string& identifier) override;
    // A purchase is owned only once it is finished.
    void finishTransaction(const Transaction& transaction) override;
    void consumePurchase(const std::string& identifier) override;

private:
    void report(const std::string& identifier, TransactionState state);

    Scheduler& clock_;
    Device& device_;
    Dialogs& dialogs_;
    Listeners listeners_;
    bool isActive_ = false;
    std::set<std::string> loaded_, owned_;
};

} // namespace tesk
