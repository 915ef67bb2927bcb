#pragma once

#include "resources/table/ITableConfigManager.h"

namespace sorrelwick {

class TableConfigManager final : public SorrelWickFrameworkModule, public ITableConfigManager {
public:
    int Priority() const override { return 60; }
    void Shutdown() override { StopReading(); }

    void SetTableConfigHelper(std::unique_ptr<ITableConfigHelper> tableConfigHelper) override;

    void InitLoad() override { Helper().InitLoad(); }
    TableNames GetPreLoadTypesStringArray() const override { return Helper().GetPreLoadTypesStringArray(); }
    TableNames GetDelayLoadTypesStringArray() const override {
        return Helper().GetDelayLoadTypesStringArray();
    }
    TableNames GetLanguageRelatedLoadTypesStringArray() const override {
        return Helper().GetLanguageRelatedLoadTypesStringArray();
    }
    void SetLoadTableTypes(TableNames preLoad, TableNames delayLoad,
                           TableNames languageRelatedLoad) override {
        Helper().SetLoadTableTypes(std::move(preLoad), std::move(delayLoad), std::move(languageRelatedLoad));
    }
    void PreRead() override { Helper().PreRead(); }
    void DelayRead(Pause miliSeconds) override { Helper().DelayRead(miliSeconds); }
    void LanguageTableRead(std::string tableName) override {
        Helper().LanguageTableRead(std::move(tableName));
    }
    void LanguageRelatedRead(Pause miliSeconds) override { Helper().LanguageRelatedRead(miliSeconds); }
    void SingleLoad(const std::string& table) override { Helper().SingleLoad(table); }
    void FinishLoad() override { Helper().FinishLoad(); }
    void StopReading() override;
    bool IsTablePreReadFinish() const override { return Helper().IsTablePreReadFinish(); }
    bool IsTableReadFinish() const override { return Helper().IsTableReadFinish(); }

private:
    ATableConfigCategory* FindCategory(std::string_view table) const override {
        return Helper().GetCategory(table);
    }
    ITableConfigHelper& Helper() const;

    std::unique_ptr<ITableConfigHelper> m_helper;
};

} // namespace sorrelwick
