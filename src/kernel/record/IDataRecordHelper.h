#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorrelwick {

class JsonHelper;

/// A store of named values. Nothing reaches the disk before `Save`.
class IDataRecordHelper {
public:
    virtual ~IDataRecordHelper() = default;

    virtual bool Load() = 0;
    /// False when the values could not be written.
    virtual bool Save() = 0;

    virtual bool HasKey(std::string_view settingName) = 0;
    virtual void DeleteKey(std::string_view settingName) = 0;
    virtual void DeleteAll() = 0;

    virtual bool GetBool(std::string_view settingName, bool defaultValue = false) = 0;
    virtual int GetInt(std::string_view settingName, int defaultValue = 0) = 0;
    virtual float GetFloat(std::string_view settingName, float defaultValue = 0) = 0;
    /// Tells a missing name from an empty text.
    virtual std::optional<std::string> FindString(std::string_view settingName) = 0;
    std::string GetString(std::string_view settingName, std::string_view defaultValue = {}) {
        return FindString(settingName).value_or(std::string(defaultValue));
    }

    virtual void SetBool(std::string_view settingName, bool value) = 0;
    virtual void SetInt(std::string_view settingName, int value) = 0;
    virtual void SetFloat(std::string_view settingName, float value) = 0;
    virtual void SetString(std::string_view settingName, std::string_view value) = 0;

    /// Objects are kept as JSON text, so their users include "kernel/json/JsonHelper.h". A text that does not
    /// fit T throws.
    template <class T, class Json = JsonHelper>
    std::optional<T> GetObject(std::string_view settingName) {
        return Json::template FromJson<T>(GetString(settingName));
    }
    template <class T>
    T GetObject(std::string_view settingName, T defaultObj) {
        return GetObject<T>(settingName).value_or(std::move(defaultObj));
    }
    template <class T, class Json = JsonHelper>
    void SetObject(std::string_view settingName, const T& obj) {
        SetString(settingName, Json::ToJson(obj));
    }
};

} // namespace sorrelwick
