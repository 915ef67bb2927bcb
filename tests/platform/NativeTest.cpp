#include "platform/native/Native.h"

#include "platform/core/RunState.h"
#include "platform/native/AddressOpener.h"
#include "platform/native/Haptics.h"
#include "platform/native/SystemInfo.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <thread>

namespace sorrelwick::test {
namespace {

using namespace testing;
using NativeThreads = RunFixture;
using Device = RunFixture;

TEST_F(NativeThreads, AnSdkKeepsACallbackAliveAndCallsItOnItsOwnThread) {
    std::thread sdkThread;
    Native::Register("com.example.Ads").Define("Instance", [&] {
        auto instance = NativeObject::Create("com.example.Ads");
        instance->Define("Load", [&](const std::string& slot, NativeHandle callback) {
            // Copies the handle and the slot into the thread, because Load returns, and its
            // parameters end, before the callback may have run. The 3 arrives as a float and the
            // nullptr as an empty text, which gives "banner!3.000000".
            sdkThread = std::thread([=] { callback->Call("onLoaded", slot + "!", 3, nullptr); });
            return true;
        });
        return instance;
    });

    std::string heard;
    auto callback = NativeObject::Create("com.example.ILoadCallback");
    callback->Define("onLoaded", [&](std::string slot, float width, std::string note) {
        // Runs on the SDK's thread, so it must not touch `heard` directly; the posted action
        // writes it on the main thread.
        Application::Post([=, &heard] { heard = slot + std::to_string(width) + note; });
    });
    const auto ads = Native::Class("com.example.Ads")->Call("Instance").As<NativeHandle>();
    // The test gives its own handle away, so from here the callback lives through the SDK's copy
    // alone.
    EXPECT_TRUE(ads->Call("Load", "banner", std::move(callback)).As<bool>());
    Step();
    // The step before may run while the thread is still posting. Only after the join is the action
    // certain to be queued, so a second step has to deliver it. An unjoined std::thread would also
    // end the program when destroyed.
    sdkThread.join();
    Step();
    EXPECT_EQ(heard, "banner!3.000000");
}

TEST_F(Device, ANativeCallThatDoesNotFitNamesTheMethod) {
    NativeObject& tool = Native::Register("Tool").Define("Set", [](int) {});
    // Compares the whole message, so the wording, including class and method name, is part of the
    // contract.
    const auto failsWith = [](const char* text) { return ThrowsMessage<NativeError>(StrEq(text)); };
    EXPECT_THAT([] { Native::Class("Fool"); }, failsWith("Fool: no such class"));
    EXPECT_THAT([&] { tool.Call("Get"); }, failsWith("Tool.Get: no such method"));
    EXPECT_THAT([&] { tool.Call("Set"); }, failsWith("Tool.Set: expected 1 arguments, not 0"));
    // A text is not converted, even if it reads as a number.
    EXPECT_THAT([&] { tool.Call("Set", "1"); }, failsWith("Tool.Set: expected an integer, not a text"));

    // The fallback answers a name without a definition, so Get, which failed above, now returns
    // its own name.
    tool.DefineFallback([](std::string_view method, const NativeArgs&) { return method; });
    EXPECT_EQ(tool.Call("Get"), "Get");
}

TEST_F(Device, OnlyWebAndStoreAddressesAreOpened) {
    for (const char* refused : {"", "--help", "file:///etc/passwd", "javascript:a//", "a?http://b",
                                " http://a", "http://a\nb", "market://details?id=a"})
        EXPECT_FALSE(OpenAddress(refused)) << refused;
    EXPECT_FALSE(OpenAddress("ftp://a", AllowedSchemes::WebAndStore));
    // Schemes match in any case, and the address is handed on as written.
    EXPECT_TRUE(OpenAddress("HTTPS://a"));
    EXPECT_TRUE(OpenAddress("market://details?id=a", AllowedSchemes::WebAndStore));
    EXPECT_THAT(OpenedAddresses(), ElementsAre("HTTPS://a", "market://details?id=a"));
}

TEST_F(Device, TheDesktopOpenerPassesTheAddressAsOneArgument) {
    const std::string program = DataFolder() + "/opener";
    // printf repeats its format for each argument, so an address split at its space would give two
    // pairs of brackets. Writing to .part and renaming means that .out exists only once it is
    // complete.
    Files::WriteAtomically(program, "#!/bin/sh\nprintf '[%s]' \"$@\" >$0.part && mv $0.part $0.out\n");
    chmod(program.c_str(), 0700);

    // Without a started program there is nothing to wait for, hence the assertion that ends the
    // test.
    ASSERT_TRUE(DesktopAddressOpener(program).Open("http://a/?b c;$(d)&'e"));
    // The program runs on its own, so its result is polled for, up to 3000 times 10 ms, or 30
    // seconds.
    for (int tries = 0; tries < 3000 && !Files::Exists(program + ".out"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Files::Read(program + ".out"), "[http://a/?b c;$(d)&'e]");
    EXPECT_FALSE(DesktopAddressOpener(program + "-missing").Open("http://a"));
}

TEST_F(Device, LocalesMapToLanguageNumbers) {
    // An encoding or a modifier after the locale is ignored. Region matters for Chinese: zh_CN
    // gives 40 and zh_TW 41, while plain zh gives 6. What is not recognised, the empty locale
    // included, gives 42.
    const std::pair<const char*, int> cases[] = {{"af_ZA", 0},    {"zh", 6},          {"en_GB.UTF-8", 10},
                                                 {"de@euro", 15}, {"nb_NO", 26},      {"hr_HR", 31},
                                                 {"vi_VN", 39},   {"zh_CN.utf8", 40}, {"zh_TW", 41},
                                                 {"C.UTF-8", 42}, {"", 42},           {"xx_XX", 42}};
    for (const auto& [locale, number] : cases)
        EXPECT_EQ(SystemInfo::LanguageOfLocale(locale), number) << locale;

    // The setting takes the place of the language of the machine that runs the test.
    Settings::Overlay(R"({"device": {"language": 22}})");
    EXPECT_EQ(SystemInfo::SystemLanguage(), 22);
}

TEST_F(Device, SwitchedOffHapticsStillStop) {
    using Kind = HapticCommand::Kind;
    EXPECT_FALSE(Haptics::IsSupported());
    // Installed after the check above, which needs a run without a device.
    const auto& device = RunState::Install<IHapticsDevice>(std::make_unique<RecordingHapticsDevice>());
    // The first value is limited to 1, so 2 is recorded as 1, while 0.5 and 3 pass unchanged.
    Haptics::Continuous(2, 0.5f, 3);
    Haptics::SetOn(false);
    // Dropped because haptics are off. StopAll must still get through, or the effect started
    // earlier would go on.
    Haptics::Play(HapticPreset::Success);
    Haptics::StopAll();
    EXPECT_THAT(device.commands,
                ElementsAre(HapticCommand{Kind::Continuous, {}, 1, 0.5f, 3}, HapticCommand{Kind::StopAll}));
}

} // namespace
} // namespace sorrelwick::test
