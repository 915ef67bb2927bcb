/*
 * Registers native classes whose calls end as journal entries under the name of their back end.
 * InstallAnalyticsStandins binds the class names to the BackEnd objects, which live in RunState
 * because the registered handlers point back to them.
 */
#include "standins/analytics/AnalyticsStandin.h"

#include "standins/base/Journal.h"
#include "standins/base/Standin.h"
#include "standins/device/DeviceStandin.h"

namespace sorrelwick::standins {
namespace {

class BackEnd final : public Standin {
public:
    explicit BackEnd(std::string name) : Standin(std::move(name)) {}

    // Takes whatever method is called on the class. The prefix tells classes that share a back end
    // apart: a call of Foo on "umeng.GA" is journaled as "GA.Foo".
    void Accept(std::string_view className, std::string prefix = {}) {
        const auto record = [this, prefix = std::move(prefix)](std::string_view method,
                                                               NativeArgs arguments) {
            // The first argument of this call is replaced before recording, so its value does not
            // reach the journal file. The arguments are taken by value to allow that.
            if (method == "StartWithAppKeyAndChannelId")
                arguments.at(0) = Journal::Withheld;
            Record(prefix + std::string(method), arguments);
            return NativeValue();
        };
        Native::Register(className).DefineFallback({this, record});
    }

    // Defines one method and no fallback. The name is kept as a pointer, so it must outlive the
    // handler, as a literal does.
    void AcceptOnly(std::string_view className, const char* method) {
        Native::Register(className).Define(
            method, this, [this, method](const NativeArgs& arguments) { Record(method, arguments); });
    }
};

struct BackEnds {
    BackEnd umeng{"umeng"}, sensors{"sensors"}, rangers{"rangers"}, talkingData{"talkingdata"},
        bugly{"bugly"};
};

} // namespace

void InstallAnalyticsStandins() {
    BackEnds& backEnds = RunState::Get<BackEnds>();
    for (const std::string name : {"Analytics", "GA"})
        backEnds.umeng.Accept("umeng." + name, name + '.');
    for (const std::string name :
         {"TalkingDataGA", "TDGAProfile", "TDGAMission", "TDGAVirtualCurrency", "TDGAItem"})
        backEnds.talkingData.Accept("talkingdata." + name, name + '.');
    backEnds.bugly.Accept("bugly.BuglyAgent");
    backEnds.rangers.Accept("cn.marn.hubralib.analysis.ToolsForRangers");
    // This class name also belongs to DeviceStandin, which defines its own methods on it, so the
    // two tracking methods are added by name.
    for (const char* method : {"login", "track"})
        backEnds.sensors.AcceptOnly(DeviceStandin::ToolClass, method);
}

} // namespace sorrelwick::standins
