#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace sorrelwick {

/// Base of the record that configures one SDK and names the class that drives it.
struct SDKConfigAdapter {
    bool isAndroidEnable = true;
    bool isIOSEnable = true;

    virtual ~SDKConfigAdapter() = default;

    /// A class name, which may be followed by a comma and its library.
    virtual std::string AdapterFullName() const { return {}; }
    /// The plain class name, where the full one has a library.
    virtual std::string AdapterName() const { return {}; }

protected:
    static std::string InAppLibrary(const std::string& className) {
        return className + ", Sorrelwick.App, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    }
};
BOOST_DESCRIBE_STRUCT(SDKConfigAdapter, (), (isAndroidEnable, isIOSEnable))

} // namespace sorrelwick
