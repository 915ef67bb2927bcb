#include "ui/input/InputEvents.h"

#include "kernel/json/JsonHelper.h"
#include "platform/core/TypeName.h"

#include <fmt/core.h>

namespace sorrelwick {

BOOST_DESCRIBE_STRUCT(Vector2, (), (x, y))
BOOST_DESCRIBE_STRUCT(IInputEventBase, (), (m_t))
BOOST_DESCRIBE_STRUCT(InputUIEventBase, (IInputEventBase), (m_name, m_compName, m_type, m_pram))
BOOST_DESCRIBE_STRUCT(InputUIDragEventBase, (InputUIEventBase), (m_dragPosition, m_delta))
BOOST_DESCRIBE_STRUCT(InputUIOnScrollEvent, (InputUIEventBase), (m_pos))
BOOST_DESCRIBE_STRUCT(InputUIOnMouseEvent, (InputUIEventBase), (m_isDown))

namespace {

constexpr const char* TypeNames[] = {"Click",     "Scroll",    "PressDown", "PressUp",
                                     "LongPress", "BeginDrag", "Drag",      "EndDrag"};

template <class Event>
void Parse(std::string_view json, Event& event) {
    JsonHelper::Populate(json, event);
    event.Reset();
}

} // namespace

const std::string& IInputEventBase::EventKey() const {
    if (m_eventKey.empty())
        m_eventKey = MakeEventKey();
    return m_eventKey;
}

std::string IInputEventBase::MakeEventKey() const {
    return TypeName(typeid(*this));
}

std::string InputUIEventBase::GetEventKey(std::string_view uiName, std::string_view componentName,
                                          InputUIEventType type, std::string_view pram) {
    return fmt::format("{}.{}.{}.{}", uiName, componentName, pram, TypeNames[static_cast<int>(type)]);
}

std::string IInputEventBase::Serialize() const {
    return JsonHelper::ToJson(*this);
}

void IInputEventBase::Analysis(std::string_view json) {
    Parse(json, *this);
}

std::string InputUIEventBase::Serialize() const {
    return JsonHelper::ToJson(*this);
}

void InputUIEventBase::Analysis(std::string_view json) {
    Parse(json, *this);
}

std::string InputUIDragEventBase::Serialize() const {
    return JsonHelper::ToJson(*this);
}

void InputUIDragEventBase::Analysis(std::string_view json) {
    Parse(json, *this);
}

std::string InputUIOnScrollEvent::Serialize() const {
    return JsonHelper::ToJson(*this);
}

void InputUIOnScrollEvent::Analysis(std::string_view json) {
    Parse(json, *this);
}

std::string InputUIOnMouseEvent::Serialize() const {
    return JsonHelper::ToJson(*this);
}

void InputUIOnMouseEvent::Analysis(std::string_view json) {
    Parse(json, *this);
}

} // namespace sorrelwick
