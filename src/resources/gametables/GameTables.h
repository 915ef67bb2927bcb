#pragma once

#include "resources/table/ITableConfig.h"

// The tables that need nothing beyond a lookup by id.

namespace sorrelwick {

enum class QuestionType { Words, IMG, Music };

/// The table's line order is the order of play.
struct QuestionTableConfig : ITableConfig {
    sorrelwick::QuestionType QuestionType{};
    std::string QuestionDesc;
    /// The name of the picture or the sound.
    std::string AssetPath;
    std::string RightAnswer;
    /// An empty one is not offered.
    std::string WrongAnswer1;
    std::string WrongAnswer2;
    std::string WrongAnswer3;
};
BOOST_DESCRIBE_STRUCT(QuestionTableConfig, (ITableConfig),
                      (QuestionType, QuestionDesc, AssetPath, RightAnswer, WrongAnswer1, WrongAnswer2,
                       WrongAnswer3))

/// The ad unit of the slot whose number is the row's id.
struct WaterfallAdsTableConfig : ITableConfig {
    std::string EnumName;
    std::string AndroidId;
    std::string iOSId;
};
BOOST_DESCRIBE_STRUCT(WaterfallAdsTableConfig, (ITableConfig), (EnumName, AndroidId, iOSId))

/// A text or a format that a window asks for by id.
struct CustomStringTableConfig : ITableConfig {
    std::string Desc;
};
BOOST_DESCRIBE_STRUCT(CustomStringTableConfig, (ITableConfig), (Desc))

struct ErrorTableConfig : ITableConfig {
    std::string ErrorDesc;
};
BOOST_DESCRIBE_STRUCT(ErrorTableConfig, (ITableConfig), (ErrorDesc))

template <std::derived_from<ITableConfig> Row>
class ATableConfigCategoryOf;

using QuestionTableConfigCategory = ATableConfigCategoryOf<QuestionTableConfig>;
using WaterfallAdsTableConfigCategory = ATableConfigCategoryOf<WaterfallAdsTableConfig>;
using CustomStringTableConfigCategory = ATableConfigCategoryOf<CustomStringTableConfig>;
using ErrorTableConfigCategory = ATableConfigCategoryOf<ErrorTableConfig>;

} // namespace sorrelwick
