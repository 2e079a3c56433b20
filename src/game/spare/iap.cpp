/*
 * Joins the donation panel to the store. Once the store is ready its products are loaded, and then
 * earlier purchases are restored. A tap on a price sets isPurchaseButtonTap, which blocks both a
 * second purchase and hiding the panel until onTransaction or the product's callback clears it.
 */
#include "game/spare/iap.h"

#include "game/hud/spinner.h"

namespace tesk {
namespace {

constexpr double parkedY = -2 * H;

StoreName storeFor(StoreName target, PlatformName platform)
{
    // A store named by the build wins; on the desktop none stays none.
    if (target != StoreName::none || platform == PlatformName::desktop)
        return target;
    return platform == PlatformName::ios ? StoreName::apple : StoreName::google;
}

} // namespace

IAP::IAP(Node parent, const Needs& needs, Options options)
    : game_(needs), options_(std::move(options)), storeName_(storeFor(needs.store.target(), needs.platform)),
      group_(parent.addGroup().named("IAPGrp").setY(parkedY)),
      view_(group_, needs.str, needs.sound, needs.platform, options_.productIdentifiers,
            {.purchase = [this](const std::string& product) { purchase(product); },
             .close = [this] { hide(); }})
{
    const auto onInit = [this](bool isError) {
        if (!isError)
            loadProducts();
    };
    game_.store.init(storeName_,
                     {onInit, [this](const Transaction& transaction) { onTransaction(transaction); }});
    loadAppleProducts();
}

void IAP::view()
{
    group_.setY(0);
    isShown_ = true;
    loadAppleProducts();
}

void IAP::hide()
{
    if (isPurchaseButtonTap)
        return;
    isShown_ = false;
    group_.setY(parkedY);
}

void IAP::consumePurchase(const std::string& product)
{
    if (storeName_ == StoreName::google)
        game_.store.consumePurchase(product);
}

void IAP::loadProducts()
{
    const ProductIdentifiers& products = options_.productIdentifiers;
    game_.store.loadProducts({products.begin(), products.end()}, [this] {
        game_.store.restore();
        areProductsLoaded_ = true;
    });
}

void IAP::loadAppleProducts()
{
    // Tried at construction and again at each view, since the store may not be ready the first
    // time. The loaded flag is set only by the store's answer, so a view before then may ask
    // again.
    if (isApple() && !areProductsLoaded_ && isActive() && game_.store.canLoadProducts())
        loadProducts();
}

void IAP::purchase(const std::string& product)
{
    if (!isShown_ || isPurchaseButtonTap || !isActive())
        return;
    isPurchaseButtonTap = true;
    game_.store.purchase(product);
    if (isApple())
        game_.spinner.start();
}

void IAP::onTransaction(const Transaction& transaction)
{
    const auto& [product, state, isError] = transaction;
    // An empty product counts as a failure, except with Apple's store.
    if (isError || state == TransactionState::failed || state == TransactionState::cancelled ||
        (!isApple() && product.empty())) {
        isPurchaseButtonTap = false;
    } else {
        // With a callback the flag stays set here, so a callback that never clears it leaves the
        // panel stuck open.
        if (const auto found = options_.transactionCallback.find(product);
            found != options_.transactionCallback.end())
            found->second(state);
        else
            isPurchaseButtonTap = false;
        game_.store.finishTransaction(transaction);
    }
    if (isApple())
        game_.spinner.stop();
}

} // namespace tesk
