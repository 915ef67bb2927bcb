#pragma once

#include "platform/native/Permissions.h"
#include "standins/base/Standin.h"

namespace sorrelwick::standins {

/// Answers for the player, without a prompt, and remembers the answers as a phone does. A permission gives
/// the game access to nothing.
///
/// Operations: "request"; failing denies, and cancelling leaves the question open.
class PermissionStandin final : public Standin, public IPermissionService {
public:
    PermissionStandin() : Standin("permissions") {}

    PermissionState Check(std::string_view permission) const override;
    std::vector<PermissionState> Request(const std::vector<std::string>& permissions) override;
};

} // namespace sorrelwick::standins
