#pragma once

#include "platform/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace sorrelwick {
class SceneObject;
}

namespace sorrelwick::bundles {

/// Counts who still wants something loaded. The count owns no memory: a request stays readable after it has
/// been unloaded.
class Reference {
public:
    explicit Reference(std::string name) : m_name(std::move(name)) {}
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;
    virtual ~Reference() = default;

    const std::string& Name() const { return m_name; }
    int RefCount() const { return m_refCount; }
    bool IsUnused() const { return m_refCount < 1; }

    void Retain() { ++m_refCount; }
    void Release();

    /// Hands the caller's reference to a scene object: the first sweep after its destruction gives it back.
    void Require(SceneObject& object);
    void Dequire(const SceneObject& object);
    void UpdateRequires();

private:
    std::string m_name;
    /// While it exists, the list holds one reference for all its objects.
    std::optional<std::vector<Ref<SceneObject>>> m_requires;
    int m_refCount = 0;
};

} // namespace sorrelwick::bundles
