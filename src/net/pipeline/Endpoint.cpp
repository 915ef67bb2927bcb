#include "net/pipeline/Endpoint.h"

namespace sorrelwick {

JsonValue ReadEnvelope(std::string_view body, Envelope& envelope) {
    JsonValue json = JsonValue::Parse(body);
    if (!json.IsObject())
        throw JsonError("expected an object");
    JsonHelper::Read(json["status"], envelope.status);
    JsonHelper::Read(json["desc"], envelope.desc);
    return json;
}

} // namespace sorrelwick
