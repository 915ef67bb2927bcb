/*
 * Fuzzes the file that holds the game's enciphered tables, from loading it to looking values up.
 * SetUp keeps the packed tables in m_packed and then reroutes the asset loader to m_file. Try
 * fills m_file with raw bytes or with a single table built by FileWith, after which ReadTables
 * goes through the initial, preload, delayed and language phases in that order. AskTables runs
 * even when ReadTables has returned early, so the lookups must also cope with whatever a refused
 * file leaves behind.
 */
#include "fuzz/Fuzz.h"
#include "kernel/crypto/EncryptHelper.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "resources/Assets.h"
#include "resources/audio/AudioMgr.h"
#include "resources/bundles/Versions.h"
#include "resources/gametables/ConstTableConfig.h"
#include "resources/gametables/NameTableConfig.h"
#include "resources/language/ILanguageManager.h"
#include "resources/language/LanguageTableConfig.h"
#include "resources/table/ITableConfigManager.h"
#include "resources/table/TableConfigHelper.h"
#include "resources/table/TablePathConfig.h"
#include "support/resources/ContentFixture.h"

namespace sorrelwick::test {
namespace {

class TableAsset : public ContentFixture {
protected:
    /// An input is the file as it is stored, or the rows of one table, which the target enciphers.
    enum Form : std::size_t { File, Rows, FormCount };

    /// From here on the asset is a loose file, which each input replaces.
    void SetUp() override {
        ContentFixture::SetUp();
        // Copied while the packed asset can still be reached, as the settings below replace the
        // loader.
        m_packed = *Assets::Load<TableJsonConfig>(TablePathConfig::AssetPath());
        bundles::AssetSettings& settings = Assets::Settings();
        settings.development = true;
        settings.searchPaths = {DataFolder()};
        // Decodes the current m_file whatever path is asked for, so the content of the file
        // written below plays no part.
        settings.assetLoader = [this](const std::string& path, const AssetType& type) {
            return type.decode({path, m_file});
        };
        Files::WriteAtomically(DataFolder() + "/" + TablePathConfig::AssetPath(), "");
        Assets::ReloadVersions(std::make_shared<bundles::Versions>());
    }

    Seeds MakeSeeds() const {
        Seeds seeds{FuzzInput::Of({File}, bundles::ToBytes(m_packed))};
        for (std::size_t table = 0; table < m_packed.ConfigTextAssets.size(); ++table) {
            std::string rows = TableTexts::Decipher(m_packed.ConfigTextAssets[table].Body());
            // Cuts at the first line end from byte 1000 on, so the last row stays whole: with line
            // ends at 980 and 1040, 1040 bytes are kept. Without one, find gives npos and the text
            // keeps its full size.
            rows.resize(std::min(rows.size(), rows.find('\n', 1000)));
            // Try makes its choices in this order, the form first and then the table.
            seeds.push_back(FuzzInput::Of({Rows, table}, rows));
            seeds.push_back(FuzzInput::Of({File}, FileWith(table, rows)));
        }
        return seeds;
    }

    /// An asset of that one table, which every phase reads.
    std::string FileWith(std::size_t table, std::string_view rows) const {
        const std::string& name = m_packed.ConfigTextAssets[table].name;
        const std::string body =
            Encrypt::AesStr(rows, Settings::GetString("tableAesKey"), Settings::GetString("tableAesIv"));
        const TableNames phase{name};
        return bundles::ToBytes(
            TableJsonConfig{{{name, EncryptHelper::OffsetByte(body, name.size())}}, phase, phase, phase});
    }

    void Try(FuzzInput input) {
        if (input.Choose(FormCount) == Rows) {
            const std::size_t table = input.Choose(m_packed.ConfigTextAssets.size());
            m_file = FileWith(table, input.Rest());
        } else {
            m_file = input.Rest();
        }
        ReadTables();
        AskTables();
    }

    void ReadTables() {
        ITableConfigManager& tables = FrameworkBoot::TableConfig();
        // Lets go of the previous input's asset, so that InitLoad can decode the new m_file.
        Assets::RemoveUnusedAssets();
        Step(2);
        tables.InitLoad();
        Step(2);
        // The loose file's reader reports a damaged one as an exception; a bundle's as an error.
        if (!console.Take(LogType::Exception).empty() || !TableConfigHelper::ConfigDict())
            return;
        ++m_loads;
        FrameworkBoot::GetModule<ILanguageManager>().GetHowManyLanguageConfigHave();
        tables.SetLoadTableTypes(tables.GetPreLoadTypesStringArray(), tables.GetDelayLoadTypesStringArray(),
                                 tables.GetLanguageRelatedLoadTypesStringArray());
        tables.PreRead();
        tables.DelayRead();
        tables.LanguageTableRead(TableName<LanguageTableConfig>());
        Step(2);
    }

    static void AskTables() {
        FrameworkBoot::TableConfig().GetCategory<ConstTableConfig, ConstTableConfigCategory>()->InitArrays();
        ConstTableConfigCategory::QueryInt(ConstType::Int_BlocksRow);
        ConstTableConfigCategory::QueryString(ConstType::S_RemovePropTip);
        NameTableConfigCategory::GetTableConfig(1);
        LanguageTableConfigCategory::GetRandomLoadingTip();
        AudioMgr::ApplyAudioNames();
    }

    TableJsonConfig m_packed;
    std::string m_file;
    std::size_t m_loads = 0;
};

TEST_F(TableAsset, IsRefusedOrSafeToUse) {
    const Seeds seeds = MakeSeeds();
    Fuzz(*this, seeds, [this](FuzzInput input) { Try(input); });
    // Holds when the driver tries each seed once and none is refused; further inputs would add to
    // the same count.
    EXPECT_EQ(m_loads, seeds.size());
}

} // namespace
} // namespace sorrelwick::test
