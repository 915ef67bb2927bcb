/*
 * Fuzzes the encrypted save file by loading damaged or altered text and checking what becomes of
 * it. MakeSeeds stores real values and records and hands them out in three forms, and FileFor
 * turns an input of any form back into stored bytes. Try loads those bytes, expects a reported
 * file to be kept under a .bad name, then saves, reloads and compares. The store and the console
 * are shared between inputs, so Load first clears what the last one left.
 */
#include "ads/forbid/AdData.h"
#include "app/data/CoreData.h"
#include "fuzz/Fuzz.h"
#include "kernel/crypto/Encrypt.h"
#include "kernel/record/FileBasedDataRecordHelper.h"
#include "kernel/record/FileBasedPrefs.h"
#include "kernel/record/FileBasedPrefsSaveFileModel.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "support/kernel/KernelFixture.h"

namespace sorrelwick::test {
namespace {

class SaveFile : public KernelFixture {
protected:
    /// An input is the file as it is stored, its plain text, or the text of the object records in it.
    enum Form : std::size_t { File, PlainText, Records, FormCount };

    void SetUp() override {
        KernelFixture::SetUp();
        Store().SetDataRecordHelper(std::make_unique<FileBasedDataRecordHelper>());
    }

    static IDataRecordManager& Store() { return FrameworkBoot::DataRecord(); }
    static std::string Content() { return JsonHelper::ToJson(FileBasedPrefs::GetSaveFile()); }

    Seeds MakeSeeds() {
        LoadRecords();
        Store().SetInt("continueRightNum", 3);
        Store().SetFloat("volume", 0.5f);
        Store().SetBool("isMusicOn", true);
        Store().SetString("nickName", "小明\n");
        EXPECT_TRUE(Store().Save());
        return {FuzzInput::Of({File}, FileBasedPrefs::GetSaveFileAsJson()),
                FuzzInput::Of({PlainText}, Content()),
                FuzzInput::Of({Records}, Store().GetString(CoreData::FullName)),
                FuzzInput::Of({Records}, Store().GetString(AdData::FullName))};
    }

    static std::string FileFor(FuzzInput input) {
        const std::size_t form = input.Choose(FormCount);
        std::string text(input.Rest());
        if (form == File)
            return text;
        // Puts the text under both record names, so one input is tried as either record. Plain
        // text skips this step and is enciphered as it stands.
        if (form == Records)
            text = JsonHelper::ToJson(FileBasedPrefsSaveFileModel{
                {{std::string(CoreData::FullName), text}, {std::string(AdData::FullName), text}}});
        return Encrypt::AesStr(text, Settings::GetString("saveAesKey"), Settings::GetString("saveAesIv"));
    }

    void Try(FuzzInput input) {
        const std::string file = FileFor(input);
        // An empty file needs no .bad copy, even if the load reports an exception.
        if (!Load(file) && !file.empty()) {
            EXPECT_EQ(Files::Read(FileBasedPrefs::GetSaveFilePath() + ".bad"), file);
        }
        LoadRecords();

        // Taken after LoadRecords, since saving the records can change the content that the round
        // trip has to keep.
        const std::string content = Content();
        EXPECT_TRUE(Store().Save());
        EXPECT_TRUE(Load(FileBasedPrefs::GetSaveFileAsJson()));
        EXPECT_EQ(Content(), content);
    }

    /// False when the file was reported as damaged.
    bool Load(const std::string& file) {
        // Empties the save before the new file is written, so that values of the previous input
        // can't pass for loaded ones.
        FileBasedPrefs::OverwriteLocalSaveFile({});
        Files::WriteAtomically(FileBasedPrefs::GetSaveFilePath(), file);
        Store().Load();
        return console.Take(LogType::Exception).empty();
    }

    static void LoadRecords() {
        ObjectDataRecord<CoreData> core;
        ObjectDataRecord<AdData> ads;
        for (AObjectDataRecord* record : std::initializer_list<AObjectDataRecord*>{&core, &ads}) {
            record->LoadData();
            record->SaveData();
        }
    }
};

TEST_F(SaveFile, IsSetAsideOrSurvivesTheNextSave) {
    Fuzz(*this, MakeSeeds(), [this](FuzzInput input) { Try(input); });
}

} // namespace
} // namespace sorrelwick::test
