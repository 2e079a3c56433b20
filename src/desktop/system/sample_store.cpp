/*
 * Plays the part of a store, with an alert in place of payment and ownership held in memory.
 * Results arrive through the clock after a delay, never from within the call that caused them. A
 * product has to be loaded before it can be bought, and is owned only once its purchase is
 * finished.
 */
#include "desktop/system/sample_store.h"

namespace tesk {

void SampleStore::init(StoreName store, Listeners listeners)
{
    listeners_ = std::move(listeners);
    // The Apple store is active at once and makes no onInit call; Google's answers later,
    // depending on the network.
    isActive_ = store == StoreName::apple;
    if (store == StoreName::google)
        clock_.after(answerTime, [this] {
            isActive_ = device_.isOnline();
            listeners_.onInit(!isActive_);
        });
}

void SampleStore::loadProducts(const std::vector<std::string>& identifiers, Action onLoaded)
{
    // Without a network onLoaded is never called.
    if (device_.isOnline())
        clock_.after(answerTime, [=, this] {
            loaded_.insert(identifiers.begin(), identifiers.end());
            onLoaded();
        });
}

void SampleStore::restore()
{
    // Reporting only books a later call, so listeners cannot change the set during this loop.
    for (const std::string& identifier : owned_)
        report(identifier, TransactionState::restored);
}

void SampleStore::purchase(const std::string& identifier)
{
    if (!loaded_.contains(identifier) || !device_.isOnline()) {
        report(identifier, TransactionState::failed);
        return;
    }
    const auto onAnswer = [=, this](int button) {
        // Buttons count from 1, so 1 is "Buy" and any other answer cancels.
        report(identifier, button == 1 ? TransactionState::purchased : TransactionState::cancelled);
    };
    dialogs_.showAlert(
        {"Sample store", "Buy " + identifier + "? Nothing is charged.", {"Buy", "Cancel"}, onAnswer});
}

void SampleStore::finishTransaction(const Transaction& transaction)
{
    if (transaction.state == TransactionState::purchased)
        owned_.insert(transaction.productIdentifier);
}

void SampleStore::consumePurchase(const std::string& identifier)
{
    // Consuming something that is not owned reports nothing.
    if (owned_.erase(identifier) > 0)
        report(identifier, TransactionState::consumed);
}

void SampleStore::report(const std::string& identifier, TransactionState state)
{
    clock_.after(answerTime, [=, this] {
        listeners_.onTransaction({identifier, state, state == TransactionState::failed});
    });
}

} // namespace tesk
