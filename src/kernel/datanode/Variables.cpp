/*
 * Writes the readable text of values that are neither plain numbers nor std::string, for
 * `VariableOf::ToString`. The compound types lean on one another: a Color or Quaternion is
 * repacked as a Vector4, a Rect prints its corner as a Vector2, and a TransformRef passes on its
 * object. Buffers show their length instead of their contents, and empty references share one null
 * text.
 */
#include "kernel/datanode/Variables.h"

#include "platform/core/Utf8.h"

namespace sorrelwick::detail {
namespace {

constexpr const char* NullText = "<Null>";

} // namespace

std::string TextOf(char16_t character) {
    std::string text;
    utf8::Append(text, character);
    return text;
}

std::string TextOf(const std::u16string& characters) {
    // Counts UTF-16 units, so a single character stored as a surrogate pair reads "Char[2]".
    return Format("Char[{0}]", characters.size());
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) {
    return Format("Byte[{0}]", bytes.size());
}

std::string TextOf(const DateTime& time) {
    return Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
}

std::string TextOf(Color color) {
    return "RGBA" + TextOf(Vector4{color.r, color.g, color.b, color.a});
}

std::string TextOf(Color32 color) {
    return Format("RGBA({0}, {1}, {2}, {3})", color.r, color.g, color.b, color.a);
}

std::string TextOf(Vector2 vector) {
    return Format("({0}, {1})", vector.x, vector.y);
}

std::string TextOf(Vector3 vector) {
    return Format("({0}, {1}, {2})", vector.x, vector.y, vector.z);
}

std::string TextOf(Vector4 vector) {
    return Format("({0}, {1}, {2}, {3})", vector.x, vector.y, vector.z, vector.w);
}

std::string TextOf(Quaternion rotation) {
    return TextOf(Vector4{rotation.x, rotation.y, rotation.z, rotation.w});
}

std::string TextOf(Rect rect) {
    // A rect 4 wide and 2 high whose Min() is (1, 3) reads "4 by 2 at (1, 3)".
    return Format("{0} by {1} at {2}", rect.width, rect.height, TextOf(rect.Min()));
}

std::string TextOf(const Ref<SceneObject>& object) {
    return object ? object->Name() : NullText;
}

std::string TextOf(const Ref<Trackable>& object) {
    // The overload follows the static type of the reference, so this text is the same whatever
    // class the object really has.
    return object ? "Object" : NullText;
}

std::string TextOf(const TransformRef& transform) {
    return TextOf(transform.object);
}

std::string TextOf(const std::shared_ptr<Material>& material) {
    return material ? "Material" : NullText;
}

std::string TextOf(const std::shared_ptr<const Texture>& texture) {
    return texture ? "Texture" : NullText;
}

std::string TextOf(const std::any& object) {
    // Names the type inside, not its value: an int 5 reads as the name of int.
    return object.has_value() ? TypeName(object.type()) : NullText;
}

} // namespace sorrelwick::detail
