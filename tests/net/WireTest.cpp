/*
 * Runs the whole table of request families through the client, once with a good reply and once for
 * each kind of failure. Send puts the clock and stamps in place and starts a request, Describe
 * turns that request into one line, and Consequences steps through the frames after it and lists
 * what follows. The results are compared with the expected texts of each family, so a new request
 * is covered by adding a row to the table.
 */
#include "kernel/crypto/Encrypt.h"
#include "kernel/json/JsonValue.h"
#include "kernel/text/Format.h"
#include "net/Families.h"
#include "platform/storage/Settings.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace sorrelwick::test {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Describe leaves these out of its line and checks instead that they are present.
const std::set<std::string> CommonFields{"app_key",   "app_sign",  "app_ts",   "baffle_mode", "channel",
                                         "dev_mode",  "device_id", "open_uid", "root",        "sim_count",
                                         "simulator", "smeng_b",   "up",       "ver_code",    "ver_name"};

// Puts the touch sums back into plain text, so that the expected lines stay readable. A body
// without them keeps its values.
std::string Deciphered(const std::string& body) {
    JsonValue json = JsonValue::Parse(body);
    for (const char* sum : {"touch_gyroscope", "touch_screen"})
        if (!json[sum].IsNull())
            json.Set(sum, Encrypt::DESDeCode(json[sum].AsString(), Settings::GetString("touchDesKey")));
    return json.ToString();
}

std::string Describe(const server::Request& request) {
    std::string wire = request.method + " " + request.path;
    for (const auto& [name, value] : request.fields)
        if (!CommonFields.contains(name))
            wire += " " + name + "=" + value;
    // The loop above skips these names, so a missing one would go unnoticed without this check.
    for (const std::string& name : CommonFields)
        EXPECT_TRUE(request.fields.contains(name)) << name;
    if (request.body.empty())
        return wire;
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    return wire + " " + Deciphered(request.body);
}

class Wire : public NetFixture {
protected:
    void Send(const Family& family) {
        // Otherwise the listener of the previous family would add its events to this one.
        StopListening();
        if (family.listen)
            (this->*family.listen)();
        // The clock is reset for each family, as the one before has moved it on. The level then
        // started 1500 milliseconds ago and the ad 700, so play times come out the same wherever a
        // family stands in the table.
        Clock().SetUtcMilliseconds(1'772'424'000'000);
        Data().SetLevelStartTimeStamp("1772423998500");
        Data().SetRewardAdStartTimeStamp("1772423999300");
        family.send(Net(), Say("success"), Say("failure"));
    }

    /// Takes in the reply, and notes all that it leads to.
    Lines Consequences() {
        Lines then;
        const Action noteRefresh{this, [&then] { then.push_back("refresh"); }};
        const EventHandlerOf<RefreshUseInfoDataEventArgs> onRefresh = noteRefresh;
        FrameworkBoot::Event().Subscribe<RefreshUseInfoDataEventArgs>(onRefresh);
        // Follow-up requests may be delayed, so 40 frames are watched and each path is noted with
        // its time in seconds, to one decimal.
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            // Host calls go to the front, ahead of requests and refreshes. A later call lands
            // before an earlier one, so the expected lists have them in reverse.
            for (const std::string& call : Host().Take())
                then.insert(then.begin(), call);
            for (const std::string& path : TakePaths())
                then.push_back(Format("{0:F1} {1}", frame * FrameSeconds, path));
        }
        // The handler writes into the local list, so it has to be removed before the function
        // returns.
        FrameworkBoot::Event().Unsubscribe<RefreshUseInfoDataEventArgs>(onRefresh);
        return then;
    }
};

TEST_F(Wire, EveryFamilySendsStoresAndAnnouncesWhatItShould) {
    Server().Inject({.httpStatus = 500});
    const std::vector<Family> families = AllFamilies();
    // Fails when a family is added or dropped without a change here.
    ASSERT_EQ(families.size(), 79);
    int row = 0;
    for (const Family& family : families) {
        SCOPED_TRACE(family.wire);
        // The row number travels as the description of the reply. Finding it in the store proves
        // that the reply is this family's and not left from an earlier one.
        const std::string mark = std::to_string(++row);
        Answer("", family.data, mark);
        Send(family);

        // Taken before Consequences runs, so that its list holds follow-ups alone.
        const auto requests = TakeRequests();
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(Describe(requests[0]), family.wire);
        EXPECT_EQ(Consequences(), family.then);
        if (family.listen)
            EXPECT_THAT(TakeHeard(), UnorderedElementsAre("success", AnyOf("event 100", "event")));
        else
            EXPECT_THAT(TakeHeard(), ElementsAre("success"));
        if (family.stored) {
            ASSERT_TRUE(family.stored());
            EXPECT_EQ(family.stored()->desc, mark);
        }
    }
}

TEST_F(Wire, EveryFamilyReportsFailuresInItsOwnWay) {
    const struct {
        server::Fault fault;
        std::string event;
        // Picks the text of the family's report that belongs to this kind of failure; an empty one
        // means that nothing is floated.
        std::string_view Report::*text;
    } failures[] = {
        {{.status = 2000, .desc = std::string(Refusal)}, "event 202", &Report::refusal},
        {{.httpStatus = 500}, "event 201", &Report::transfer},
        {{.body = "unreadable"}, "event 200", &Report::timeOut},
    };
    for (const auto& [fault, event, text] : failures) {
        Server().Inject(fault);
        for (const Family& family : AllFamilies()) {
            SCOPED_TRACE(family.wire + ", " + event);
            Send(family);
            // The unreadable body is reported as a time out and takes longer than the others, so
            // the wait is for the first sign of failure.
            ASSERT_TRUE(WaitUntil([this] { return !heard.empty(); }));
            // One more frame lets in whatever follows the failure action.
            Step();

            EXPECT_EQ(TakeHeard(), family.report.isEvent ? (Lines{"failure", event}) : Lines{"failure"});
            Lines calls = Host().Take();
            // These notices are not part of a family's report and are left out of the comparison.
            std::erase_if(calls, [](const std::string& call) { return call.starts_with("notice 登陆失败"); });
            const std::string floated(family.report.*text);
            EXPECT_EQ(calls, floated.empty() ? Lines{} : Lines{"float " + floated});
            EXPECT_FALSE(family.stored && family.stored());
        }
    }
}

} // namespace
} // namespace sorrelwick::test
