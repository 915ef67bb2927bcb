/*
 * Stands in for the phone's gallery with a folder under the writable one. SaveImage writes the
 * file during the call and Pick takes its result from a setting; both return at once and send the
 * outcome to the listener through Answer.
 */
#include "standins/device/GalleryStandin.h"

#include "platform/core/Console.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Settings.h"

#include <fmt/format.h>

#include <filesystem>

namespace sorrelwick::standins {
namespace {

// What SaveImage and Pick return straight away. It says nothing about the result, which the
// listener gets later.
constexpr const char* Granted = "Granted";

/// "a.png", and then "a (1).png" and so on.
std::string FreePath(const std::string& folder, const std::filesystem::path& name) {
    // Counts up until a name is free. With "a.png" and "a (1).png" present, the loop tries both
    // and returns "a (2).png", so an earlier picture is not overwritten.
    std::string path = folder + name.string();
    for (int copy = 1; Files::Exists(path); ++copy)
        path = fmt::format("{}{} ({}){}", folder, name.stem().string(), copy, name.extension().string());
    return path;
}

// Goes by the ending alone and minds its case: "a.png" is an image, while "a.PNG" and "a.jpeg"
// give an empty text.
std::string KindOf(const std::string& path) {
    if (path.ends_with(".png") || path.ends_with(".jpg"))
        return "image";
    return path.ends_with(".mp4") ? "video" : "";
}

} // namespace

GalleryStandin::GalleryStandin() : Standin("gallery") {
    NativeObject& gallery = Native::Register("device.Gallery");
    gallery.Define("SaveImage", this,
                   [this](const std::string& bytes, const std::string& album, const std::string& fileName,
                          const NativeHandle& listener) {
                       // The picture's bytes are left out of the journal; the album and the file
                       // name are enough to recognise the call.
                       Record("SaveImage", {album, fileName});
                       const std::string path = Save(bytes, album, fileName);
                       // The path doubles as the success flag: an empty one makes the first
                       // argument false.
                       Answer("save", listener, "onResult", {!path.empty(), path});
                       return Granted;
                   });
    gallery.Define("Pick", this,
                   [this](const std::string& types, const std::string& title, const NativeHandle& listener) {
                       Record("Pick", {types, title});
                       // Answers with the path in "standins.gallery.picked", or with an empty text
                       // when that is unset. The requested types do not filter it.
                       Answer("pick", listener, "onResult", {Settings::GetString(SettingKey("picked"), "")});
                       return Granted;
                   });
    gallery.Define("PlayFullScreen", this,
                   [this](const std::string& address) { Record("PlayFullScreen", {address}); });
    gallery.Define("CanPickSeveralTypes", [] { return true; });
    gallery.Define("KindOf", [](const std::string& path) { return KindOf(path); });
}

// Returns the path written, or an empty text when the switch says "fail" or "cancel" or when the
// file cannot be written. "ask" saves just as "succeed" does, since no screen is shown.
std::string GalleryStandin::Save(const std::string& bytes, const std::string& album,
                                 const std::string& fileName) const {
    if (const Outcome outcome = OutcomeOf("save"); outcome == Outcome::Fail || outcome == Outcome::Cancel)
        return {};
    try {
        std::string path = FreePath(Folders::Writable() + "/Gallery/" + album + '/', fileName);
        Files::WriteAtomically(path, bytes);
        return path;
    } catch (const FileError& error) {
        // A file error becomes a warning and an empty path, so the listener still gets its answer.
        Console::Warning(error.what());
        return {};
    }
}

} // namespace sorrelwick::standins
