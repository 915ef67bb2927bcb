#pragma once

#include "standins/base/Standin.h"

namespace sorrelwick::standins {

/// The phone's gallery, as the folder `Gallery` in the player's data folder. It overwrites nothing.
///
/// Operations: "save", which can fail, and "pick". Settings: "picked", the path that the pickers answer;
/// without one they are cancelled.
class GalleryStandin final : public Standin {
public:
    GalleryStandin();

private:
    /// The path of the new file; empty when it was not written.
    std::string Save(const std::string& bytes, const std::string& album, const std::string& fileName) const;
};

} // namespace sorrelwick::standins
