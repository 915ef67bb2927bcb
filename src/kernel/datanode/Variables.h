/*
 * Supplies the concrete variable classes for numbers, characters, buffers, times, math types and
 * shared objects, and routes their text. The classes add only inherited constructors; storing,
 * resetting and converting stay in `VariableOf`. `ToString` goes through `VariableText<T>`, whose
 * specialisation here sends char16_t and class types other than std::string to a `TextOf` overload
 * chosen at compile time. To support another class type, declare its overload beside the others
 * and derive a variable from `VariableOf`.
 */
#pragma once

// The rest of the family that Variable.h begins.

#include "kernel/datanode/Variable.h"
#include "platform/core/TypeName.h"
#include "platform/loop/DateTime.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/scene/SceneObject.h"

namespace sorrelwick {

// A declaration is enough here: a std::shared_ptr can be held, copied and destroyed while its type
// is incomplete, because its deleter was fixed when it took ownership.
class Material;
class Texture;

/// A transform, which lives as long as its object.
struct TransformRef {
    // Needs `object` to be set, so test that first. The transform is looked up on each use and no
    // pointer to it is kept.
    RectTransform* operator->() const { return &object->Transform(); }

    Ref<SceneObject> object;
};

namespace detail {

std::string TextOf(char16_t character);
std::string TextOf(const std::u16string& characters);
std::string TextOf(const std::vector<std::uint8_t>& bytes);
std::string TextOf(const DateTime& time);
std::string TextOf(Color color);
std::string TextOf(Color32 color);
std::string TextOf(Vector2 vector);
std::string TextOf(Vector3 vector);
std::string TextOf(Vector4 vector);
std::string TextOf(Quaternion rotation);
std::string TextOf(Rect rect);
std::string TextOf(const Ref<SceneObject>& object);
std::string TextOf(const Ref<Trackable>& object);
std::string TextOf(const TransformRef& transform);
std::string TextOf(const std::shared_ptr<Material>& material);
std::string TextOf(const std::shared_ptr<const Texture>& texture);
// Also the fallback: a copyable class with no better match converts to std::any and reads as its
// type name instead of failing to compile.
std::string TextOf(const std::any& object);

/// Whatever is no plain number or text.
template <class T>
concept NeedsTextOf = std::same_as<T, char16_t> ||(std::is_class_v<T> && !std::same_as<T, std::string>);

} // namespace detail

// For example, std::vector<std::uint8_t> is a class and lands here, while float does not and keeps
// the general template. char16_t is no class, so the concept has to name it.
template <detail::NeedsTextOf T>
struct VariableText<T> {
    static std::string Of(const T& value) { return detail::TextOf(value); }
};

// clang-format off
struct VarByte       final : VariableOf<std::uint8_t>                   { using VariableOf::VariableOf; };
// As with the other numbers, `SetValue` wants exactly this type: a std::any holding the int 5
// throws, since nothing is converted, and so does an empty one.
struct VarSByte      final : VariableOf<std::int8_t>                    { using VariableOf::VariableOf; };
struct VarShort      final : VariableOf<std::int16_t>                   { using VariableOf::VariableOf; };
struct VarUShort     final : VariableOf<std::uint16_t>                  { using VariableOf::VariableOf; };
struct VarUInt       final : VariableOf<std::uint32_t>                  { using VariableOf::VariableOf; };
struct VarLong       final : VariableOf<std::int64_t>                   { using VariableOf::VariableOf; };
struct VarULong      final : VariableOf<std::uint64_t>                  { using VariableOf::VariableOf; };
struct VarFloat      final : VariableOf<float>                          { using VariableOf::VariableOf; };
struct VarDouble     final : VariableOf<double>                         { using VariableOf::VariableOf; };
// Binary floating point, so 0.1 is not held exactly, and on some platforms no wider than double.
struct VarDecimal    final : VariableOf<long double>                    { using VariableOf::VariableOf; };
struct VarChar       final : VariableOf<char16_t>                       { using VariableOf::VariableOf; };
struct VarChars      final : VariableOf<std::u16string>                 { using VariableOf::VariableOf; };
// An empty std::any given to `SetValue` empties the vector, because the type is not trivially
// copyable.
struct VarBytes      final : VariableOf<std::vector<std::uint8_t>>      { using VariableOf::VariableOf; };
struct VarDateTime   final : VariableOf<DateTime>                       { using VariableOf::VariableOf; };
struct VarColor      final : VariableOf<Color>                          { using VariableOf::VariableOf; };
struct VarColor32    final : VariableOf<Color32>                        { using VariableOf::VariableOf; };
struct VarVector2    final : VariableOf<Vector2>                        { using VariableOf::VariableOf; };
struct VarVector3    final : VariableOf<Vector3>                        { using VariableOf::VariableOf; };
struct VarVector4    final : VariableOf<Vector4>                        { using VariableOf::VariableOf; };
struct VarQuaternion final : VariableOf<Quaternion>                     { using VariableOf::VariableOf; };
struct VarRect       final : VariableOf<Rect>                           { using VariableOf::VariableOf; };
struct VarGameObject final : VariableOf<Ref<SceneObject>>               { using VariableOf::VariableOf; };
struct VarTransform  final : VariableOf<TransformRef>                   { using VariableOf::VariableOf; };
// Shares ownership, so the material lives at least as long as this variable holds it; `Reset` lets
// go.
struct VarMaterial   final : VariableOf<std::shared_ptr<Material>>      { using VariableOf::VariableOf; };
// The const is part of the type: `SetValue` refuses a std::any that holds a
// std::shared_ptr<Texture>.
struct VarTexture    final : VariableOf<std::shared_ptr<const Texture>> { using VariableOf::VariableOf; };
struct VarTrackable  final : VariableOf<Ref<Trackable>>                 { using VariableOf::VariableOf; };
// `SetValue` stores the given std::any as it is, even an empty one, so no class is refused.
struct VarObject     final : VariableOf<std::any>                       { using VariableOf::VariableOf; };
// clang-format on

} // namespace sorrelwick
