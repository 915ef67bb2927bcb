/*
 * Answers the game's withdrawal requests: two lists of amounts, the player's account details, a
 * check ahead of an order, and the order itself. One rule decides throughout whether a product can
 * be ordered: the list shows its result as text, while the check and the order turn the same text
 * into a refusal. What the rule depends on lives in the player, as a gold balance and a counter
 * for each product, and of these handlers only the order changes them.
 */
#include "server/api/Call.h"

namespace sorrelwick::server {
namespace {

// The key under which a player's orders of one product are counted, such as `product_3` for id 3.
// Reading and counting must share it, or the limit would not see the orders.
std::string OrderCounter(const Product& product) {
    return "product_" + std::to_string(product.id);
}

/// Why the product cannot be ordered; empty when it can.
std::string Obstacle(const Player& player, const Product& product) {
    // The limit is tested before the balance, so a player short of both is told about the limit.
    // With `times` at 1, a total of 1 already refuses.
    if (player.Total(OrderCounter(product)) >= product.times)
        return "这个金额的提现次数已用完";
    // Gold equal to the price is enough.
    return player.gold < product.price ? "金额不足" : "";
}

// The obstacle alone sets `can_buy`, so the flag and the message cannot disagree.
Json ProductRecord(int id, int price, const std::string& wallet, const std::string& obstacle) {
    return {{"id", id},
            {"name", Yuan(price) + "元"},
            {"desc", "本地模拟，不会真实到账"},
            {"actual_price", Yuan(price)},
            {"face_price", Yuan(price)},
            {"can_buy", obstacle.empty()},
            {"can_not_buy_msg", obstacle},
            {"withdraw_type", wallet},
            {"withdraw_type_desc", wallet == "alipay" ? "支付宝" : "微信"}};
}

Json Products(const Call& call) {
    const Player& player = call.Sender();
    Json records = Json::array();
    for (const Product& product : call.config.products) {
        Json record = ProductRecord(product.id, product.price, call.request.Field("product_type"),
                                    Obstacle(player, product));
        record["withdraw_times"] = product.times;
        record["has_withdraw_times"] = player.Total(OrderCounter(product));
        records.push_back(std::move(record));
    }
    return records;
}

/// These are for show: their ids lie beyond those of the products that can be ordered.
Json CouponProducts(const Call& call) {
    // Raised before each use, so three prices get the ids 1001, 1002 and 1003.
    int id = 1000;
    Json records = Json::array();
    for (const int price : call.config.couponPrices)
        records.push_back(ProductRecord(++id, price, call.request.Field("withdraw_type"), "红包券不可提现"));
    return records;
}

// The result refers into `call.config.products` and is no copy, so it is valid only as long as
// that list is.
const Product& AvailableProduct(const Call& call) {
    const auto product = std::ranges::find(call.config.products, call.Number("product_id"), &Product::id);
    // Has to stop the request for an unknown id, because the end iterator must not be dereferenced
    // below.
    Require(product != call.config.products.end(), "没有这个提现金额");
    const std::string obstacle = Obstacle(call.Sender(), *product);
    Require(obstacle.empty(), obstacle);
    return *product;
}

Json PreCheck(const Call& call) {
    AvailableProduct(call);
    return {{"no_limit", true}, {"pass", true}};
}

Json Order(const Call& call) {
    // Checked afresh, since a passed pre-check reserves nothing.
    const Product& product = AvailableProduct(call);
    // Comes first, so that if it throws, neither the gold nor the counter has changed yet.
    call.PayOut("提现券提现", product.price);
    Player& player = call.Sender();
    player.gold -= product.price;
    player.Count(OrderCounter(product));
    return true;
}

Json AccountInfo(const Call& call) {
    const Player& player = call.Sender();
    const Bindings& bound = player.bindings;
    return {{"uid", player.uid},
            {"has_withdraw_time", player.payouts.size()},
            {"wx_account", bound.wechat},
            {"wx_nickname", bound.wechatNick},
            {"alipay_account", bound.alipay},
            {"bank_account", ""},
            {"phone", bound.phone},
            {"id_card", bound.idCard},
            {"real_name", bound.realName}};
}

constexpr Route Routes[] = {
    {"GET", "auth/withdraw/products", Products},
    {"GET", "auth/redpacket/coupon/withdraw/products", CouponProducts},
    {"GET", "auth/withdraw/account/info", AccountInfo},
    {"POST", "auth/withdraw/order/pre/check", PreCheck},
    {"POST", "auth/withdraw/order", Order},
};

} // namespace

std::span<const Route> WithdrawalRoutes() {
    return Routes;
}

} // namespace sorrelwick::server
