#include "server/Backend.h"

#include "server/Crypto.h"
#include "server/Files.h"
#include "server/LocalServer.h"

#include <fmt/format.h>

#include <array>
#include <ctime>
#include <filesystem>

namespace sorrelwick::server {
namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;
constexpr int Avatars = 4;

Config LoadConfig(const ServerOptions& options) {
    const std::string packagedPath = options.assets + "/server.json";
    const std::optional<std::string> packaged = ReadFile(packagedPath);
    if (!packaged)
        throw std::runtime_error(packagedPath + ": no such file");
    Config config = Config().With(*packaged, packagedPath);
    const std::string ownPath = options.data + "/server.json";
    if (const std::optional<std::string> own = ReadFile(ownPath))
        config = config.With(*own, ownPath);
    return options.config.empty() ? config : config.With(options.config);
}

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

} // namespace

Backend::Backend(const ServerOptions& options)
    : assets(options.assets), statePath(options.data + "/state.json"),
      keys(Keys::Load(assets + "/settings.json")), config(LoadConfig(options)), world(World::Load(statePath)),
      random(options.seed ? *options.seed : std::random_device()()), stoppedTime(options.time) {
    std::filesystem::create_directories(options.data);
}

std::int64_t Backend::Now() const {
    return stoppedTime ? *stoppedTime : std::time(nullptr);
}

int Backend::Today() const {
    const std::int64_t now = Now();
    return static_cast<int>((now + LocalTime(now).tm_gmtoff) / SecondsPerDay);
}

Player& Backend::AccountOf(const std::string& deviceId) {
    std::erase_if(world.players,
                  [&](const Player& old) { return old.deviceId == deviceId && old.loggedOff; });
    Player* player = world.Find(&Player::deviceId, deviceId);
    if (!player) {
        const int uid = ++world.lastUid;
        player = &world.players.emplace_back(Player{.deviceId = deviceId,
                                                    .uid = uid,
                                                    .openUid = Md5(fmt::format("{}/{}", uid, random())),
                                                    .nick = fmt::format("答题人{}", uid),
                                                    .created = Now(),
                                                    .receivable = config.savingBox.welcomeGold});
    }
    player->BeginDay(Today());
    return *player;
}

void Backend::Save() const {
    world.Save(statePath);
}

std::string Backend::AvatarOf(int uid) const {
    return fmt::format("{}/pictures/avatar-{}.png", address, uid % Avatars + 1);
}

std::string Yuan(std::int64_t raw) {
    return fmt::format("{}.{:02}", raw / RawPerYuan, raw % RawPerYuan / (RawPerYuan / 100));
}

std::string LocalTimeText(std::int64_t time, const char* format) {
    const std::tm local = LocalTime(time);
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

} // namespace sorrelwick::server
