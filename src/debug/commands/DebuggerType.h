#pragma once

#include "platform/core/Delegate.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace sorrelwick::debugger {

/// The marks that make a method a button, a typed code, or an entry of the list. Low priorities come first.
struct DebuggerButtonDebugAttribute {
    std::string description;
    int priority = 0;
};

struct DebuggerCodeDebugAttribute {
    std::string customCode;
    std::string description;
    int priority = 0;
};

struct DebuggerSelectDebugAttribute {
    std::string description;
    int priority = 0;
};

using DebugMark =
    std::variant<DebuggerButtonDebugAttribute, DebuggerCodeDebugAttribute, DebuggerSelectDebugAttribute>;

/// The types that a command can take. One of them also stands for a parameter of its type.
using DebugValue = std::variant<int, float, bool, std::string>;

std::string_view TypeNameOf(const DebugValue& parameter);
/// The value of the parameter's type that the whole text spells.
std::optional<DebugValue> ConvertTo(const DebugValue& parameter, std::string_view text);

struct DebugMethod {
    std::string name;
    std::vector<DebugValue> parameters;
    ActionOf<std::span<const DebugValue>> invoke;

    /// For the windows that have no arguments to give. `role` names the window in the warning about a method
    /// that wants some.
    void InvokeWithoutArguments(std::string_view role) const;
};

template <class Mark>
struct DebugCommand {
    Mark mark;
    DebugMethod method;
};

/// The marked methods of a debugger class. One call adds a command:
///
///     type.Add<int>("GiveGold", {this, &Tool::GiveGold}, {DebuggerCodeDebugAttribute{"give_gold", "加金币",
///     0}});
class DebuggerType {
public:
    template <class... Parameters>
    void Add(std::string name, std::type_identity_t<ActionOf<Parameters...>> method,
             std::vector<DebugMark> marks) {
        const auto invoke = [method](std::span<const DebugValue> arguments) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                method(std::get<Parameters>(arguments[Index])...);
            }
            (std::index_sequence_for<Parameters...>{});
        };
        Add({std::move(name), {DebugValue(Parameters{})...}, invoke}, marks);
    }

    /// Adds the methods of a base class.
    void Inherit(const DebuggerType& base);

    /// By priority, and then in the order they were added.
    template <class Mark>
    std::vector<DebugCommand<Mark>> Commands() const {
        std::vector<DebugCommand<Mark>> commands;
        for (const auto& [mark, method] : m_commands)
            if (const Mark* wanted = std::get_if<Mark>(&mark))
                commands.push_back({*wanted, method});
        return commands;
    }

private:
    void Add(const DebugMethod& method, const std::vector<DebugMark>& marks);

    /// Always in order.
    std::vector<DebugCommand<DebugMark>> m_commands;
};

} // namespace sorrelwick::debugger
