#pragma once

#include "bundle/Zip.h"
#include "resources/bundles/Versions.h"
#include "support/resources/ContentFixture.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {

/// One version of some made-up content, with all its bundles in the patch "base".
struct Publication {
    struct Bundle {
        std::string name;
        pack::FileMap entries;
        std::vector<std::int32_t> children;
    };

    std::vector<Bundle> bundles;
    std::string version = "1.0.0";

    bundles::Versions Record() const;
    /// The bundles and the versions file, by file name.
    pack::FileMap Files() const;
};

/// A run whose packaged folder holds what the test ships.
class PublicationFixture : public ResourcesFixture {
public:
    void Ship(const Publication& publication);
    /// Ships the bundles and initialises the assets.
    void Start(std::vector<Publication::Bundle> bundles);

    /// The text asset at a path, or the error of its load.
    std::string Read(std::string_view path);
    std::vector<std::string> Errors() { return console.Take(LogType::Error); }
};

} // namespace sorrelwick::test
