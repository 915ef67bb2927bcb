#pragma once

#include "resources/bundles/StringExtension.h"
#include "resources/gametables/KeyedTableConfigCategory.h"

namespace sorrelwick {

BOOST_DEFINE_ENUM_CLASS(ConstType, Float_RemoveBlockDuration, Int_GoCouneMin, Int_GoCouneMax,
                        Int_BlockTypeCount, Float_TipTime, Int_BlocksRow, Int_BlockCol, Int_OverTarget,
                        Int_ExchangeRefreshProp, Int_ExchangeRemoveProp, Int_ExchangeReplaceProp,
                        S_RemovePropTip, S_ReplacePropTip)

struct ConstTableConfig : ITableConfig {
    static constexpr std::string_view NameInLog = "ConstConfig";

    std::string Key;
    std::string Value;
    /// `Value` as a number; 0 when it is not wholly one, so "2.5" is the integer 0.
    int IntVal = 0;
    float FloatVal = 0;

    const std::string& StringVal() const { return Value; }
    void Reset() {
        IntVal = String2Int(Value);
        FloatVal = String2Float(Value);
    }

    static int String2Int(std::string_view value) { return bundles::StringExtension::IntValue(value); }
    static float String2Float(std::string_view value) {
        return bundles::StringExtension::Value<float>(value);
    }
};
BOOST_DESCRIBE_STRUCT(ConstTableConfig, (ITableConfig), (Key, Value))

/// Start-up calls `InitArrays` once the table is read. The queries by name throw for a name that is no
/// member.
class ConstTableConfigCategory final : public KeyedTableConfigCategory<ConstTableConfig, ConstType> {
public:
    static int QueryInt(ConstType type, int defaultValue = 0) {
        return Query(type, &ConstTableConfig::IntVal, defaultValue);
    }
    static float QueryFloat(ConstType type, float defaultValue = 0) {
        return Query(type, &ConstTableConfig::FloatVal, defaultValue);
    }

    static int QueryIntFromConstType(std::string_view name) { return QueryInt(MemberNamed(name)); }
    static float QueryFloatFormConstType(std::string_view name) { return QueryFloat(MemberNamed(name)); }
    static ConstType QueryConstTypeFromStringEnum(std::string_view name) { return MemberNamed(name); }
};

} // namespace sorrelwick
