#pragma once

#include "resources/gametables/KeyedTableConfigCategory.h"

namespace sorrelwick {

BOOST_DEFINE_ENUM_CLASS(AudioConstType, Bgm_1, Snd_2, Snd_3, Snd_4, Snd_5, Snd_6, Snd_7, Snd_8, Snd_9, Snd_10,
                        Snd_11, Snd_12, Snd_13, Snd_14, Snd_15)

struct AudioConstTableConfig : ITableConfig {
    static constexpr std::string_view NameInLog = "AudioConstTableConfig";

    std::string Key;
    /// The clip's file name, with its extension.
    std::string Value;

    const std::string& StringVal() const { return Value; }
};
BOOST_DESCRIBE_STRUCT(AudioConstTableConfig, (ITableConfig), (Key, Value))

class AudioConstTableConfigCategory final
    : public KeyedTableConfigCategory<AudioConstTableConfig, AudioConstType> {
public:
    void EndInit() override {
        KeyedTableConfigCategory::EndInit();
        InitArrays();
    }
};

} // namespace sorrelwick
