#pragma once

#include "platform/math/Vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace sorrelwick {

/// How an image is shaded: a shader's name and its parameters. An unknown shader draws like the default one.
class Material {
public:
    static constexpr std::string_view DefaultShader = "UI/Default";
    static constexpr std::string_view GreyShader = "UI/Grey";
    /// Fills the image with its colour, but for a circle of radius "_Slider" around "_Center", in the local
    /// units of the root canvas.
    static constexpr std::string_view CircleHoleShader = "UI/CircleHole";
    /// The same for a rectangle of half width "_SliderX" and half height "_SliderY".
    static constexpr std::string_view RectHoleShader = "UI/RectHole";

    explicit Material(std::string_view shader = DefaultShader) : m_shader(shader) {}

    const std::string& Shader() const { return m_shader; }
    void SetShader(std::string_view shader);

    /// A parameter that was never set reads as zero.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vector4 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetVector(name, {value}); }
    void SetVector(std::string_view name, Vector4 value);

private:
    struct Parameter {
        std::string name;
        Vector4 value;
    };

    std::string m_shader;
    std::vector<Parameter> m_parameters;
};

} // namespace sorrelwick
