#pragma once

#include "kernel/event/IEventManager.h"
#include "kernel/json/JsonHelper.h"
#include "net/NetData.h"
#include "net/pipeline/RequestPipeline.h"

namespace sorrelwick {

/// Fills `envelope` from a reply's body, and answers the whole of the JSON.
JsonValue ReadEnvelope(std::string_view body, Envelope& envelope);

/// The declaration of an endpoint: its reply, its event, its route, and what a success leads to.
///
///     static constexpr Endpoint<SavingBoxRoot, HTTPMsgReceive_SavingBoxEventArgs> endpoint{
///         {Get, "auth/savingbox"}, {.slot = &NetData::MsgReceive_SavingBox}};
template <class Root, class Event = void>
class Endpoint final : public EndpointBase {
public:
    struct Handling {
        ReplySlot<Root> ReplyStore::*slot = nullptr;
        /// Runs after the store and the event, and before the sender's action.
        void (*then)(HTTPNetMgr& net, const Root& reply) = nullptr;
        /// For an endpoint whose status does not tell the whole story.
        Verdict (*judge)(const Root& reply) = nullptr;
    };

    constexpr Endpoint(const Route& where, const Handling& handling = {})
        : EndpointBase(where), m_handling(handling) {}

    Stored<Envelope> Read(std::string_view body) const override {
        const auto reply = std::make_shared<Root>();
        JsonHelper::Read(ReadEnvelope(body, *reply)["data"], reply->data);
        return reply;
    }

    Verdict Judge(const Envelope& reply) const override {
        if (m_handling.judge)
            return m_handling.judge(static_cast<const Root&>(reply));
        return reply.status == Envelope::Success ? Verdict::Accepted : Verdict::Refused;
    }

    void Accept(HTTPNetMgr& net, const Stored<Envelope>& reply) const override {
        const auto root = std::static_pointer_cast<const Root>(reply);
        if (ReplySlot<Root>* slot = Slot())
            slot->Set(root);
        Announce(HTTPMsgStateType::NormalSuccess);
        if (m_handling.then)
            m_handling.then(net, *root);
    }

    void Announce([[maybe_unused]] HTTPMsgStateType state) const override {
        if constexpr (std::is_base_of_v<ResponseEvent, Event>)
            FrameworkBoot::Event().Fire(Event{{state == HTTPMsgStateType::NormalSuccess, state}});
        else if constexpr (!std::is_void_v<Event>)
            FrameworkBoot::Event().Fire(Event{});
    }

    ReplySlot<Root>* Slot() const override {
        return m_handling.slot ? &(NetData::Instance().*m_handling.slot) : nullptr;
    }

private:
    Handling m_handling;
};

} // namespace sorrelwick
