/*
 * Holds the data of the ad report and of the list of promoted apps, each a plain record described
 * to Boost.Describe so that generic code can walk its members by name. Reply.h merely declares
 * both types, so reading a member needs this header.
 */
#pragma once

#include "net/records/Reply.h"

#include <boost/describe/class.hpp>

namespace sorrelwick {

struct AdReportData {
    int ad_click_num = 0;
    int ad_play_num = 0;
    int ad_risk_level = 0; ///< 0 none, 100 no rewarded ads, 200 banned.
    std::string desc;
};
// A member missing from this list is invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(AdReportData, (), (ad_click_num, ad_play_num, ad_risk_level, desc))

struct PromotionAppsListData {
    std::string android_address;
    std::string banner;
    std::string download_h5_url;
    std::string each_push_desc;
    int each_push_flag = 0;
    int game_cp_type = 0;
    std::string game_description;
    int game_id = 0;
    std::string game_name;
    std::string icon;
    std::string ios_address;
    int show_flag = 0;
    int sort = 0;
};
BOOST_DESCRIBE_STRUCT(PromotionAppsListData, (),
                      (android_address, banner, download_h5_url, each_push_desc, each_push_flag, game_cp_type,
                       game_description, game_id, game_name, icon, ios_address, show_flag, sort))

} // namespace sorrelwick
