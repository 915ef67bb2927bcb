/*
 * Binds wallets, a phone number and an identity card to the sender's account, and reports the
 * identity. For a phone, SendTicket leaves a code on the account and a message in the backend's
 * inbox, and BindPhoneByTicket then checks the number and code against that ticket. Phone and card
 * numbers are masked before they are stored, so the birth date is taken from the card number
 * beforehand and kept separately for working out the age.
 */
#include "server/Crypto.h"
#include "server/api/Call.h"

#include <fmt/format.h>

#include <chrono>

namespace sorrelwick::server {
namespace {

constexpr int TicketMinutes = 5;

// True for an empty text as well, so callers check the length too.
bool IsDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Keeps the first three and the last four characters.
std::string Masked(std::string number) {
    // Needs at least seven characters, or the range would end before it starts; the callers pass
    // 11, 15 or 18. As an example, 12345678901 becomes 123****8901.
    std::fill(number.begin() + 3, number.end() - 4, '*');
    return number;
}

void BindWallet(const Call& call, std::string Bindings::*wallet, const std::string& account,
                const std::string& takenDesc) {
    Player& player = call.Sender();
    // Skips the sender's own entry, so binding the same account again succeeds. The assignment
    // waits until all players are checked, so a refusal keeps the previous binding.
    for (const Player& other : call.backend.world.players)
        Require(&other == &player || other.bindings.*wallet != account, takenDesc);
    player.bindings.*wallet = account;
}

Json BindWechat(const Call& call) {
    Require(!call.request.Field("access_token").empty(), "微信授权已失效");
    BindWallet(call, &Bindings::wechat, call.Text("open_id"), "微信账号不可重复");
    // Set after BindWallet, so a refused account does not change the nick.
    call.Sender().bindings.wechatNick = call.request.Field("wx_nickname");
    return true;
}

Json BindAlipay(const Call& call) {
    BindWallet(call, &Bindings::alipay, call.Text("ali_account"), "支付宝账号不可重复");
    return true;
}

std::string PhoneOf(const Call& call) {
    std::string phone = call.request.Field("phone");
    // The length is tested first because `front` must not be called on an empty string.
    Require(phone.size() == 11 && phone.front() == '1' && IsDigits(phone), "手机号格式不正确");
    return phone;
}

Json SendTicket(const Call& call) {
    Backend& backend = call.backend;
    const std::string phone = PhoneOf(call);
    const std::string code = std::to_string(std::uniform_int_distribution(1000, 9999)(backend.random));
    // Replaces any earlier ticket, so only the latest code counts. Only a hash of the number is
    // kept, and the code expires after 5 * 60 = 300 seconds.
    call.Sender().ticket = {Md5(phone), code, backend.Now() + TicketMinutes * 60};
    // The inbox holds masked numbers, so the masked form is compared. An older unread message for
    // the number is dropped, as its code no longer works.
    std::erase_if(backend.smsInbox, [&](const SmsMessage& old) { return old.phone == Masked(phone); });
    backend.smsInbox.push_back(
        {Masked(phone), code,
         fmt::format("【本地模拟短信】您的验证码是{}，{}分钟内有效。", code, TicketMinutes)});
    return true;
}

Json BindPhoneByTicket(const Call& call) {
    Player& player = call.Sender();
    const std::string phone = PhoneOf(call);
    // The number must be the one the code was sent to, so a code for one phone cannot bind
    // another.
    Require(player.ticket.phoneHash == Md5(phone) && player.ticket.code == call.request.Field("ticket"),
            "验证码不正确");
    // The expiry second itself still counts.
    Require(call.backend.Now() <= player.ticket.expiry, "验证码已过期，请重新获取");
    // Uses the code up, so it cannot bind a second time.
    player.ticket = {};
    player.bindings.phone = Masked(phone);
    return true;
}

/// There is no carrier to ask for the token's number, so the account gets a made-up one.
Json BindPhoneByToken(const Call& call) {
    Require(!call.request.Field("token").empty(), "一键登录授权已失效");
    Player& player = call.Sender();
    // The padding yields the 11 digits of a phone number: uid 123456 gives 10000123456, stored as
    // 100****3456.
    player.bindings.phone = Masked(fmt::format("100{:08}", player.uid));
    return true;
}

int DateToday(const Call& call) {
    return std::stoi(LocalTimeText(call.backend.Now(), "%Y%m%d"));
}

/// The date, as yyyymmdd, in a well-formed number of 18 characters or of the older 15.
std::optional<int> BirthDate(const std::string& number) {
    // The length is tested first, which keeps `substr(17)` within the text. Only the last of the
    // 18 characters may be an X.
    const bool isLong = number.size() == 18 && IsDigits(number.substr(0, 17)) &&
                        (IsDigits(number.substr(17)) || number.back() == 'X' || number.back() == 'x');
    if (!isLong && !(number.size() == 15 && IsDigits(number)))
        return std::nullopt;
    // Both forms have the date from the seventh character on, but the short one has a two-digit
    // year, so 900315 becomes 19900315.
    const int date = std::stoi(isLong ? number.substr(6, 8) : "19" + number.substr(6, 6));
    // Splits the number into year, month and day, so that dates such as February 30 are rejected.
    const auto day = std::chrono::year(date / 10'000) / (date / 100 % 100) / (date % 100);
    return day.ok() ? std::optional(date) : std::nullopt;
}

Json Identity(const Call& call) {
    const Bindings& bound = call.Sender().bindings;
    const bool verified = !bound.idCard.empty();
    // Subtracting yyyymmdd numbers and dropping the last four digits gives full years: for a birth
    // on 19900315, 20240310 leaves 339995 and so 33, and 20240315 leaves 340000 and so 34.
    return {{"result", verified ? 1 : 0},
            {"name", bound.realName},
            {"age", verified ? (DateToday(call) - bound.birthDate) / 10'000 : 0},
            {"current_time", call.backend.Now()}};
}

Json BindIdCard(const Call& call) {
    // A text that cannot be deciphered becomes empty and fails as a malformed number does.
    const std::string number = Decipher(call.Text("id_no"), call.backend.keys.idCardDesKey).value_or("");
    const std::optional<int> birthDate = BirthDate(number);
    // Also refuses a birth date in the future, which would make the age negative. The date is read
    // only if there is one.
    Require(birthDate && *birthDate <= DateToday(call), "身份证号码不正确");
    Bindings& bound = call.Sender().bindings;
    bound.realName = call.Text("real_name");
    bound.idCard = Masked(number);
    bound.birthDate = *birthDate;
    return Identity(call);
}

Json BindIdCardForWithdrawal(const Call& call) {
    // The same binding and the same refusals, but the answer is a plain true instead of the
    // identity.
    BindIdCard(call);
    return true;
}

constexpr Route Routes[] = {
    {"POST", "auth/withdraw/account/bind/wx", BindWechat},
    {"POST", "auth/withdraw/account/bind/alipay", BindAlipay},
    {"POST", "auth/withdraw/account/phone/ticket", SendTicket},
    {"POST", "auth/withdraw/account/bind/phone", BindPhoneByTicket},
    {"POST", "auth/withdraw/account/bind/phone_sy", BindPhoneByToken},
    {"POST", "auth/withdraw/account/bind/id_card", BindIdCardForWithdrawal},
    {"POST", "auth/account/bind/id_card", BindIdCard},
    {"GET", "auth/user/id_card/authentication", Identity},
    {"GET", "auth/user/id_card/anti_addiction", Identity},
};

} // namespace

// The span refers to a table with static lifetime, so it stays valid for the whole run.
std::span<const Route> BindingRoutes() {
    return Routes;
}

} // namespace sorrelwick::server
