#include "net/pipeline/RequestPipeline.h"

#include "kernel/json/JsonValue.h"
#include "kernel/log/Log.h"
#include "kernel/timer/ITimerManager.h"
#include "net/pipeline/CommonParams.h"
#include "platform/http/Http.h"
#include "platform/http/Url.h"
#include "platform/loop/Application.h"
#include "platform/storage/Settings.h"

namespace sorrelwick {

namespace {

using enum HTTPMsgStateType;

constexpr float TimeOutSeconds = 5;
/// Far beyond any real reply, and small enough to be parsed between two frames.
constexpr std::size_t MaxReplyBytes = 1 << 20;

std::string ApiRoot() {
    std::string server = Settings::GetString("gameServer");
    if (server.ends_with('/'))
        server.pop_back();
    return server + "/marrowby/api/";
}

/// No escaping keeps these two from leading to another endpoint.
bool IsDotSegment(std::string_view segment) {
    return segment == "." || segment == "..";
}

Stored<Envelope> TryRead(const EndpointBase& endpoint, std::string_view body) {
    try {
        return endpoint.Read(body);
    } catch (const JsonError& error) {
        Log::Error("Unreadable reply from {0}: {1}", endpoint.route.path, error.what());
        return nullptr;
    }
}

std::string RefusalText(const FailureTexts& texts, const Envelope& reply) {
    return texts.refusal ? texts.refusal(reply.desc) : reply.desc;
}

} // namespace

RequestPipeline::RequestPipeline(HTTPNetMgr& net, const CommonParams& common)
    : m_net(net), m_common(common), m_apiRoot(ApiRoot()) {}

void RequestPipeline::Send(const EndpointBase& endpoint, SuccessAction onSuccess, FailAction onFail,
                           const Request& request) {
    if (ReplySlotBase* slot = endpoint.Slot())
        slot->SetIsLatest(false);

    const auto timeOut = [this, &endpoint] {
        Fail(endpoint, {TimeOutFail, std::string(endpoint.route.texts.timeOut)});
    };
    Family& family = CancelTimeOut(endpoint);
    family.onSuccess = std::move(onSuccess);
    family.onFail = std::move(onFail);
    family.timer = FrameworkBoot::Timer().Post2Scale({this, timeOut}, TimeOutSeconds);

    const Http::Completion onComplete{
        this, [this, &endpoint](const HttpResponse& response) { Complete(endpoint, response); }};
    if (IsDotSegment(request.taskKey))
        Application::Post([onComplete] { onComplete(HttpResponse{}); });
    else
        Http::Send(Build(endpoint.route, request), onComplete);
}

HttpRequest RequestPipeline::Build(const Route& route, const Request& request) const {
    QueryMap query = m_common.GetCommonMap();
    for (const auto& [name, value] : request.fields)
        query.emplace(name, value);
    m_common.AddMapSign(query);

    HttpRequest http{
        .method = route.method, .url = m_apiRoot, .body = request.body, .maxBodyBytes = MaxReplyBytes};
    http.url.append(route.path).append(Url::Encode(request.taskKey)).append("?").append(GetParams(query));
    if (!http.body.empty())
        http.headers.push_back({"Content-Type", "application/json"});
    return http;
}

void RequestPipeline::Complete(const EndpointBase& endpoint, const HttpResponse& response) {
    const FailureTexts& texts = endpoint.route.texts;
    if (!response.IsSuccess())
        return Fail(endpoint, {ResponseFail, std::string(texts.transfer)});

    // A reply that cannot be read is no reply: the time-out will report it.
    const Stored<Envelope> reply = TryRead(endpoint, response.body);
    if (!reply)
        return;

    switch (endpoint.Judge(*reply)) {
        case Verdict::Accepted: return Succeed(endpoint, reply);
        case Verdict::Refused: return Fail(endpoint, {StatusFail, RefusalText(texts, *reply)});
        case Verdict::Intercepted: CancelTimeOut(endpoint); return;
    }
}

void RequestPipeline::Succeed(const EndpointBase& endpoint, const Stored<Envelope>& reply) {
    const Family& family = CancelTimeOut(endpoint);
    endpoint.Accept(m_net, reply);
    family.onSuccess(*reply);
}

void RequestPipeline::Fail(const EndpointBase& endpoint, const RequestFailure& failure) {
    using enum FailureReport;
    const Family& family = CancelTimeOut(endpoint);
    const FailureReport report = endpoint.route.report;

    if (endpoint.route.failureClearsSlot)
        endpoint.Slot()->Clear();
    if (report == Event || report == EventAndFloatingMessage)
        endpoint.Announce(failure.state);
    if ((report == FloatingMessage || report == EventAndFloatingMessage) && !failure.text.empty())
        INetHost::Current().FloatText(failure.text);
    family.onFail(failure);
}

RequestPipeline::Family& RequestPipeline::CancelTimeOut(const EndpointBase& endpoint) {
    Family& family = m_families[&endpoint];
    if (family.timer != 0)
        FrameworkBoot::Timer().Cancel(std::exchange(family.timer, 0));
    return family;
}

} // namespace sorrelwick
