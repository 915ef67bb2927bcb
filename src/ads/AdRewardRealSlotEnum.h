#pragma once

#include <boost/describe/enum.hpp>

namespace sorrelwick {

/// What a rewarded ad is watched for. The name of a value starts the names of its analytics events.
enum class AdRewardRealSlotEnum {
    /// Not tracked: no events, no statistics, no report to the server, and no reload.
    ad_nothing,
    ad_meiritixian,
    ad_sanshiridenglu,
    ad_baoji,     ///< The lucky crit.
    ad_choujiang, ///< The spin wheel.
    ad_guoguan,   ///< The red packet for passing a level.
    ad_xinyun,    ///< The lucky red packet.
    ad_qipao,
    ad_meiridenglu,
    ad_xinren,
    ad_jinzhi10s,
    ad_huoquchuxuguanjinbi, ///< The gold of the saving box.
    ad_tixian,              ///< A step of a withdrawal.
    ad_meirilingqian,       ///< The daily pick.
    ad_proptip,
    ad_propreset,
    ad_propback,
    ad_proprestart,
    ad_qiangtanguanggao, ///< The ad that the quiz shows unasked.
    ad_baochiliandui     ///< Keeping the streak after a wrong answer.
};
BOOST_DESCRIBE_ENUM(AdRewardRealSlotEnum, ad_nothing, ad_meiritixian, ad_sanshiridenglu, ad_baoji,
                    ad_choujiang, ad_guoguan, ad_xinyun, ad_qipao, ad_meiridenglu, ad_xinren, ad_jinzhi10s,
                    ad_huoquchuxuguanjinbi, ad_tixian, ad_meirilingqian, ad_proptip, ad_propreset,
                    ad_propback, ad_proprestart, ad_qiangtanguanggao, ad_baochiliandui)

} // namespace sorrelwick
