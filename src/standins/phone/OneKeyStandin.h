#pragma once

#include "standins/base/Standin.h"

namespace sorrelwick::standins {

class StandinScreen;

/// The carrier's one-key login, for a SIM card that does not exist.
///
/// Switches, under "standins.oneKey": the outcomes "init", "preGet", "page" and "authorize".
class OneKeyStandin final : public Standin {
public:
    OneKeyStandin();

private:
    struct PageListeners {
        NativeHandle page, authorisation, otherPhone;
    };

    void OpenAuthPage(const PageListeners& listeners);
    void ShowPage(const PageListeners& listeners);
    void Authorise(const NativeHandle& listener, Outcome outcome) const;
    void Reply(std::string_view operation, const NativeHandle& listener, Outcome outcome,
               const std::string& success = "成功") const;

    Ref<StandinScreen> m_page;
};

} // namespace sorrelwick::standins
