#pragma once

#include "platform/native/NativeObject.h"

namespace sorrelwick {

/// The classes of the phone's SDKs, by their full names. On the desktop the stand-ins register them.
class Native {
public:
    /// The object that answers the class's static methods. Throws `NativeError` for an unknown class.
    static NativeHandle Class(std::string_view name);
    static bool HasClass(std::string_view name);

    /// The class of that name, made if it is new, for defining its static methods. Main thread only.
    static NativeObject& Register(std::string_view name);
};

} // namespace sorrelwick
