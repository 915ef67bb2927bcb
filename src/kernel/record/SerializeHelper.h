#pragma once

#include "kernel/json/JsonHelper.h"
#include "kernel/log/Log.h"

namespace sorrelwick {

/// Keeps a record in a file as JSON, which may be enciphered with the settings "saveAesKey" and "saveAesIv".
class SerializeHelper {
public:
    /// Replaces the file atomically. A failure is logged and answers false.
    template <class T>
    static bool SerializeJson(const std::string& path, const T& obj, bool encry) {
        return WriteText(path, JsonHelper::ToJson(obj), encry);
    }

    /// None when the file is missing or empty, or cannot be read as a T. What went wrong is logged, and also
    /// put in `failure`.
    template <class T>
    static std::optional<T> DeserializeJson(const std::string& path, bool encry,
                                            std::string* failure = nullptr) {
        try {
            return JsonHelper::FromJson<T>(ReadText(path, encry));
        } catch (const std::exception& error) {
            Log::Error(error.what());
            if (failure)
                *failure = error.what();
            return std::nullopt;
        }
    }

private:
    static bool WriteText(const std::string& path, const std::string& text, bool encry);
    static std::string ReadText(const std::string& path, bool encry);
};

} // namespace sorrelwick
