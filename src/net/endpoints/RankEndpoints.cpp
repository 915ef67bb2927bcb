#include "kernel/datanode/IDataNodeManager.h"
#include "net/endpoints/Steps.h"
#include "net/records/RankRecords.h"

namespace sorrelwick {

namespace {

using enum FailureReport;
using enum HttpMethod;

constexpr std::string_view RankUserPath = "auth/game/rank/user";
constexpr std::string_view RankTypeNames[] = {"score", "level", "time", "grand_level", "right_level"};

void Publish(std::string_view path, std::string text) {
    FrameworkBoot::GetModule<IDataNodeManager>().SetData<VarString>(path, std::move(text));
}

void PublishRankEntries(HTTPNetMgr&, const GameRankUserRoot& reply) {
    if (reply.data) {
        const auto& entries = reply.data->rank_list;
        Publish("USERRANKINFO_USERNAME", reply.data->user_name);
        if (entries.size() > 0) {
            Publish("USERRANKINFO_SCORE", std::to_string(entries[0].score));
            Publish("USERRANKINFO_RANK", std::to_string(entries[0].rank));
        }
        if (entries.size() > 1) {
            Publish("USERRANKINFO_LVSCORE", std::to_string(entries[1].score));
            Publish("USERRANKINFO_LVRANK", std::to_string(entries[1].rank));
        }
    }
    AnnounceUserData();
}

} // namespace

void HTTPNetMgr::UploadBestGameRank(std::int64_t startTime, int score, RankType type, const Action& onSuccess,
                                    const Action& onFail) {
    GameRankUploadInfo info{.end_time = GetCurrentTime(),
                            .rank_type = std::string(RankTypeNames[static_cast<int>(type)]),
                            .score = score,
                            .start_time = startTime};
    if (type == RankType::time)
        info.time_type = "day;week;month;total";
    SendGameRankRequest(info, onSuccess, onFail);
}

void HTTPNetMgr::SendGameRankRequest(const GameRankUploadInfo& info, const Action& onSuccess,
                                     const Action& onFail) {
    static constexpr Endpoint<GameRankRoot, HTTPMsgReceive_GameRankEventArgs> endpoint{
        {Post, "auth/game/rank/v1"}, {.slot = &NetData::MsgReceive_GameRank}};
    m_pipeline->Send(endpoint, onSuccess, onFail, {.body = JsonHelper::ToJson(info)});
}

void HTTPNetMgr::SendGameRankUserRequest(const Action& onSuccess, const Action& onFail) {
    RequestRankEntries("cn", onSuccess, onFail);
}

void HTTPNetMgr::SendGameRankUserEnglishRequest(const Action& onSuccess, const Action& onFail) {
    RequestRankEntries("en", onSuccess, onFail);
}

void HTTPNetMgr::RequestRankEntries(std::string_view language, const Action& onSuccess,
                                    const Action& onFail) {
    static constexpr Endpoint<GameRankUserRoot, HTTPMsgReceive_GameRankUserEventArgs> endpoint{
        {Get, RankUserPath}, {.slot = &NetData::MsgReceive_GameRankUser, .then = PublishRankEntries}};
    m_pipeline->Send(endpoint, onSuccess, onFail, {.fields = {{"language", language}}});
}

void HTTPNetMgr::SendGameLevel_GetRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<GameRankUserRoot> endpoint{{Get, RankUserPath, Silent},
                                                         {.slot = &NetData::MsgReceive_GameLevelUser}};
    m_pipeline->Send(endpoint, onSuccess, onFail, {.fields = {{"language", "cn"}, {"rank_type", "level"}}});
}

void HTTPNetMgr::SendGameRightLevel_GetRequest(const Action& onSuccess, const Action& onFail) {
    static constexpr Endpoint<GameRankUserRoot> endpoint{
        {Get, RankUserPath, Silent}, {.slot = &NetData::MsgReceive_GameLevelRightUser_Get}};
    // The quiz counts its right answers under "grand_level", not "right_level".
    m_pipeline->Send(endpoint, onSuccess, onFail,
                     {.fields = {{"language", "cn"}, {"rank_type", "grand_level"}}});
}

} // namespace sorrelwick
