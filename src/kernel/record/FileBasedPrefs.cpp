/*
 * Keeps all preferences in one file, worked on through a model in memory. The static methods reach
 * the model through `GetSaveFile`, which first makes a missing file and reads an existing one on
 * first use. Setters change the model, and `ManualySave` writes it out. The model, path and
 * failure flags live in one `SaveFile` for each run.
 */
#include "kernel/record/FileBasedPrefs.h"

#include "kernel/file/FilePath.h"
#include "kernel/record/FileBasedPrefsSaveFileModel.h"
#include "kernel/record/SerializeHelper.h"
#include "platform/core/Console.h"
#include "platform/core/RunState.h"
#include "platform/storage/Files.h"

namespace sorrelwick {
namespace {

using Model = FileBasedPrefsSaveFileModel;

constexpr std::string_view FileName = "SORRELWICK_FileBasedPrefs";

/// Players' files are named by this hash, so it can never change.
constexpr std::int32_t NameHash(std::string_view name) {
    // Characters at even positions go into the first sum, those at odd positions into the second.
    // For "a" the first becomes (5381 * 33) ^ 97 = 177604 and the second stays 5381. Unsigned
    // arithmetic makes the overflow wrap, and the signed result can give a file name with a
    // leading minus.
    std::uint32_t sums[] = {5381, 5381};
    for (std::size_t i = 0; i < name.size(); ++i)
        sums[i % 2] = (sums[i % 2] * 33) ^ static_cast<unsigned char>(name[i]);
    return static_cast<std::int32_t>(sums[0] + sums[1] * 1566083941);
}

/// The file, and the model that stands for it between saves.
class SaveFile {
public:
    static SaveFile& Current() { return RunState::Get<SaveFile>(); }

    // Worked out once and then kept, so `isEncrypt` has to be set before the first access: a later
    // change affects how the contents are written and read, but not the name.
    const std::string& Path() {
        if (m_path.empty())
            m_path = FilePath::PersistentDataPath4Recorder() +
                     (isEncrypt ? std::to_string(NameHash(FileName)) : std::string(FileName));
        return m_path;
    }

    // There is a model on return in every case, because a failed `Read` puts an empty one in
    // place.
    Model& Get() {
        RestoreIfMissing();
        if (!m_model)
            Read();
        return *m_model;
    }

    /// A file that cannot be made is not tried again on every access, only by the next save.
    void RestoreIfMissing() {
        if (m_hasWriteFailed || Files::Exists(Path()))
            return;
        // A model already in memory is written as it is, so a file deleted during the run comes
        // back with the current values.
        if (!m_model)
            m_model.emplace();
        Write(*m_model);
    }

    bool Write(const Model& model) {
        const bool hadFailed = m_hasWriteFailed;
        // When the damaged file cannot be moved, the second half is skipped and the file stays
        // untouched.
        m_hasWriteFailed = !SetDamagedAside() || !SerializeHelper::SerializeJson(Path(), model, isEncrypt);
        // Reports only the change from working to failing: two failures in a row give one report,
        // and a success between them gives two.
        if (m_hasWriteFailed && !hadFailed)
            ReportFailing();
        return !m_hasWriteFailed;
    }

    // A handler set after the first failure hears of it at once.
    void SetOnFailing(Action onFailing) {
        m_onFailing = std::move(onFailing);
        if (m_hasWriteFailed)
            ReportFailing();
    }

    void Empty() { Write(m_model.emplace()); }

    bool Overwrite(const Model& model) {
        const bool isWritten = Write(model);
        // The next `Get` reads the new contents from the file. References from `GetSaveFile` end
        // here; after a failed write the model in memory stays in use.
        if (isWritten)
            m_model.reset();
        return isWritten;
    }

    bool isEncrypt = true;

private:
    void ReportFailing() const {
        // Calls a copy, so the handler may replace `m_onFailing` while it runs.
        if (const Action report = m_onFailing)
            report();
    }

    void Read() {
        std::string failure;
        m_model = SerializeHelper::DeserializeJson<Model>(Path(), isEncrypt, &failure);
        if (m_model)
            return;
        Console::Write(LogType::Exception, "SAVE FILE IN WRONG FORMAT, CREATING NEW SAVE FILE : " + failure);
        // Set before `Empty`, whose write would otherwise go over the unreadable file.
        m_isDamaged = true;
        Empty();
    }

    /// What could not be read may still be the player's only copy: until it is out of the way, nothing is
    /// written over it.
    bool SetDamagedAside() {
        try {
            if (m_isDamaged && Files::Size(Path()).value_or(0) > 0)
                Files::Rename(Path(), Path() + ".bad");
            // Not reached when the rename throws, so the flag stays set and the next save tries
            // again. An empty file has nothing to keep and is simply overwritten.
            m_isDamaged = false;
        } catch (const FileError& error) {
            Log::Error(error.what());
        }
        return !m_isDamaged;
    }

    std::string m_path;
    std::optional<Model> m_model;
    bool m_isDamaged = false;
    bool m_hasWriteFailed = false;
    Action m_onFailing;
};

} // namespace

std::optional<std::string> FileBasedPrefs::FindString(std::string_view key) {
    return GetSaveFile().GetValueFromKey<std::string>(key);
}

std::string FileBasedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return FindString(key).value_or(std::string(defaultValue));
}

int FileBasedPrefs::GetInt(std::string_view key, int defaultValue) {
    return GetSaveFile().GetValueFromKey<int>(key).value_or(defaultValue);
}

float FileBasedPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetSaveFile().GetValueFromKey<float>(key).value_or(defaultValue);
}

bool FileBasedPrefs::GetBool(std::string_view key, bool defaultValue) {
    return GetSaveFile().GetValueFromKey<bool>(key).value_or(defaultValue);
}

void FileBasedPrefs::SetString(std::string_view key, std::string_view value) {
    // Converted so that the value is stored as the `std::string` that `FindString` asks for, not
    // as a view.
    GetSaveFile().UpdateOrAddData(key, std::string(value));
}

void FileBasedPrefs::SetInt(std::string_view key, int value) {
    GetSaveFile().UpdateOrAddData(key, value);
}

void FileBasedPrefs::SetFloat(std::string_view key, float value) {
    GetSaveFile().UpdateOrAddData(key, value);
}

void FileBasedPrefs::SetBool(std::string_view key, bool value) {
    GetSaveFile().UpdateOrAddData(key, value);
}

bool FileBasedPrefs::HasKey(std::string_view key) {
    return GetSaveFile().HasKey(key);
}

bool FileBasedPrefs::HasKeyForString(std::string_view key) {
    return GetSaveFile().HasKeyFor<std::string>(key);
}

bool FileBasedPrefs::HasKeyForInt(std::string_view key) {
    return GetSaveFile().HasKeyFor<int>(key);
}

bool FileBasedPrefs::HasKeyForFloat(std::string_view key) {
    return GetSaveFile().HasKeyFor<float>(key);
}

bool FileBasedPrefs::HasKeyForBool(std::string_view key) {
    return GetSaveFile().HasKeyFor<bool>(key);
}

void FileBasedPrefs::DeleteKey(std::string_view key) {
    GetSaveFile().DeleteKey(key);
}

void FileBasedPrefs::DeleteString(std::string_view key) {
    GetSaveFile().DeleteKeyFor<std::string>(key);
}

void FileBasedPrefs::DeleteInt(std::string_view key) {
    GetSaveFile().DeleteKeyFor<int>(key);
}

void FileBasedPrefs::DeleteFloat(std::string_view key) {
    GetSaveFile().DeleteKeyFor<float>(key);
}

void FileBasedPrefs::DeleteBool(std::string_view key) {
    GetSaveFile().DeleteKeyFor<bool>(key);
}

void FileBasedPrefs::DeleteAll() {
    SaveFile::Current().Empty();
}

bool FileBasedPrefs::Load() {
    // Called for its effect, which is to read or make the file. Trouble with it goes to the
    // console and the failure handler, not into the result.
    GetSaveFile();
    return true;
}

bool FileBasedPrefs::ManualySave() {
    // Writes even after an earlier failure, which is how saving recovers once the file can be
    // written again.
    return SaveFile::Current().Write(GetSaveFile());
}

void FileBasedPrefs::SetOnSaveFailing(Action onFailing) {
    SaveFile::Current().SetOnFailing(std::move(onFailing));
}

bool FileBasedPrefs::IsEncrypt() {
    return SaveFile::Current().isEncrypt;
}

void FileBasedPrefs::SetIsEncrypt(bool isEncrypt) {
    SaveFile::Current().isEncrypt = isEncrypt;
}

Model& FileBasedPrefs::GetSaveFile() {
    return SaveFile::Current().Get();
}

bool FileBasedPrefs::OverwriteLocalSaveFile(const Model& data) {
    return SaveFile::Current().Overwrite(data);
}

std::string FileBasedPrefs::GetSaveFilePath() {
    return SaveFile::Current().Path();
}

bool FileBasedPrefs::DoesSaveFileExist() {
    // Asks only for the path, so the question does not itself create the file.
    return Files::Exists(GetSaveFilePath());
}

std::string FileBasedPrefs::GetSaveFileAsJson() {
    // Makes sure there is a file to read. The text comes from the file, so changes since the last
    // write are not in it.
    SaveFile::Current().RestoreIfMissing();
    return Files::Read(GetSaveFilePath());
}

} // namespace sorrelwick
