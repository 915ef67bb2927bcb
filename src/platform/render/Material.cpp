/*
 * Holds a shader name and a short list of named parameters, searched in order, and tells the scene
 * graph when either changes. Setting what is already there returns early and marks no change.
 */
#include "platform/render/Material.h"

#include "platform/scene/SceneGraph.h"

#include <algorithm>

namespace sorrelwick {

void Material::SetShader(std::string_view shader) {
    if (m_shader == shader)
        return;
    m_shader = shader;
    SceneGraph::Current().MarkChanged();
}

Vector4 Material::GetVector(std::string_view name) const {
    const auto found = std::ranges::find(m_parameters, name, &Parameter::name);
    return found == m_parameters.end() ? Vector4{} : found->value;
}

void Material::SetVector(std::string_view name, Vector4 value) {
    // An unset parameter reads as zero, so setting one to zero for the first time adds no entry.
    if (GetVector(name) == value)
        return;
    if (const auto found = std::ranges::find(m_parameters, name, &Parameter::name);
        found != m_parameters.end())
        found->value = value;
    else
        m_parameters.push_back({std::string(name), value});
    SceneGraph::Current().MarkChanged();
}

} // namespace sorrelwick
