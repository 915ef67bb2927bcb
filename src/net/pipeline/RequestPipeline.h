#pragma once

#include "kernel/util/LenientAction.h"
#include "net/NetEvents.h"
#include "net/pipeline/Route.h"
#include "net/records/Reply.h"
#include "net/store/ReplySlot.h"

#include <unordered_map>

namespace sorrelwick {

class CommonParams;
class HTTPNetMgr;

enum class Verdict {
    Accepted,
    Refused,
    /// The endpoint has dealt with it. No action runs, and the request is over: a late time-out would run
    /// the failure action behind the endpoint's own notice.
    Intercepted,
};

/// An endpoint as the pipeline sees it; `Endpoint` supplies the steps that depend on its types.
class EndpointBase {
public:
    /// Throws `JsonError` for a body that is not this endpoint's reply.
    virtual Stored<Envelope> Read(std::string_view body) const = 0;
    virtual Verdict Judge(const Envelope& reply) const = 0;
    /// Stores the reply, announces it and runs what follows from it.
    virtual void Accept(HTTPNetMgr& net, const Stored<Envelope>& reply) const = 0;
    virtual void Announce(HTTPMsgStateType state) const = 0;
    /// Null when replies are not kept.
    virtual ReplySlotBase* Slot() const = 0;

    Route route;

protected:
    constexpr explicit EndpointBase(const Route& where) : route(where) {}
    ~EndpointBase() = default;
};

/// What one request adds to the common fields.
struct Request {
    struct Field {
        Field(const char* fieldName, std::string_view text) : name(fieldName), value(text) {}

        std::string_view name;
        std::string value;
    };

    std::vector<Field> fields;
    /// Becomes the last segment of the path.
    std::string_view taskKey;
    /// JSON, which the signature does not cover.
    std::string body;
};

struct RequestFailure {
    HTTPMsgStateType state;
    /// In the words of the endpoint's `FailureTexts`.
    std::string text;
};

/// The way of every request: sign, send, guard with a time-out, and sort the answer into success or one of
/// three failures. Queries and bodies hold personal data, so neither is ever logged.
class RequestPipeline final : public Trackable {
public:
    using SuccessAction = LenientAction<const Envelope&>;
    using FailAction = LenientAction<const RequestFailure&>;

    RequestPipeline(HTTPNetMgr& net, const CommonParams& common);

    /// The endpoint is known by its address, so it must be a constant that lasts.
    void Send(const EndpointBase& endpoint, SuccessAction onSuccess, FailAction onFail,
              const Request& request = {});

private:
    /// What an endpoint's requests share. The actions outlast their request, as a late reply needs them.
    struct Family {
        SuccessAction onSuccess;
        FailAction onFail;
        int timer = 0;
    };

    HttpRequest Build(const Route& route, const Request& request) const;
    void Complete(const EndpointBase& endpoint, const HttpResponse& response);
    void Succeed(const EndpointBase& endpoint, const Stored<Envelope>& reply);
    void Fail(const EndpointBase& endpoint, const RequestFailure& failure);
    Family& CancelTimeOut(const EndpointBase& endpoint);

    HTTPNetMgr& m_net;
    const CommonParams& m_common;
    std::string m_apiRoot;
    std::unordered_map<const EndpointBase*, Family> m_families;
};

} // namespace sorrelwick
