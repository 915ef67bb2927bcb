#pragma once

#include "bundle/Zip.h"

#include <memory>
#include <vector>

namespace sorrelwick::test {

/// An update server on loopback, which can be told to misbehave.
class UpdateServer {
public:
    enum class Fault { CutInHalf, NotFound, WrongContent, IgnoreRange };

    UpdateServer();
    ~UpdateServer();

    std::string Url() const;
    void Publish(pack::FileMap files);
    /// Each spoils one of the next requests for a bundle.
    void Queue(std::vector<Fault> faults);
    /// The requests for bundles since the last take, each as its file name and its Range header.
    std::vector<std::string> TakeRequests();

private:
    struct State;

    std::unique_ptr<State> m_state;
};

} // namespace sorrelwick::test
