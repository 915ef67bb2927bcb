#pragma once

#include "net/NetFixture.h"

#include <functional>

namespace sorrelwick::test {

/// How a family tells of a failure: whether by its event, and what it floats for each kind.
struct Report {
    bool isEvent = false;
    std::string_view refusal, transfer, timeOut;
};

/// The text of every refusal in the table's tests.
inline constexpr std::string_view Refusal = "微信账号不可重复";

/// One endpoint, as the server and the rest of the game must see it.
struct Family {
    using Sender = std::function<void(HTTPNetMgr&, const Action& onSuccess, const Action& onFail)>;

    Sender send;
    /// Method, path, the fields besides the common ones, and the body with its sums deciphered.
    std::string wire;
    /// Null when it keeps no reply.
    const Envelope* (*stored)();
    /// Null when it has no event.
    void (NetFixture::*listen)();
    Report report;
    /// The data of its reply. Later rows send what earlier ones received.
    std::string_view data = "null";
    /// What a success leads to: calls on the game, "refresh" events, and requests with their delay.
    Lines then = {};
};

std::vector<Family> AllFamilies();

} // namespace sorrelwick::test
