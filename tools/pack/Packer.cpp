/*
 * Runs a whole packing from content folder to output folder. Pack reads the manifest, sorts the
 * sources into theme, tables and assets, converts the assets in parallel and joins the results
 * into one Package in memory. Only then does it touch the output: it writes the files that differ,
 * then deletes those that the last run made and this one does not.
 */
#include "Packer.h"

#include "Converter.h"
#include "Files.h"
#include "Parallel.h"
#include "Text.h"
#include "bundle/Package.h"
#include "table/TableAsset.h"

namespace sorrelwick::pack {
namespace {

namespace fs = std::filesystem;

/// The content folder, sorted by what becomes of each file.
struct Sources {
    Theme theme;
    std::vector<SourceFile> tables;
    std::vector<SourceFile> assets;
};

Sources ReadSources(const fs::path& content, const Manifest& manifest) {
    Sources sources;
    for (const std::string& path : ListFiles(content)) {
        SourceFile file = SourceFile::Read(content, path);
        // Every path starts with the empty string, so without the first test a manifest with no
        // theme would send all files there.
        if (!manifest.theme.empty() && path.starts_with(manifest.theme))
            sources.theme.Add(file.text, path);
        else if (manifest.tables && path.starts_with(manifest.tables->from))
            sources.tables.push_back(std::move(file));
        else if (path != Manifest::FileName)
            sources.assets.push_back(std::move(file));
    }
    return sources;
}

/// Returns the files that had to be written.
std::vector<std::string> WriteChanged(const Package& package, const fs::path& output) {
    std::vector<std::string> written;
    for (const auto& [path, bytes] : package) {
        if (fs::exists(output / path) && ReadFile(output / path) == bytes)
            continue;
        WriteFile(output / path, bytes);
        written.push_back(path);
    }
    return written;
}

/// Deletes what the last run wrote and this one did not. Files of any other origin are not ours to delete.
void RemoveLeftovers(const Package& package, const Folders& folders) {
    // The list lives in the cache folder: once that is deleted, the next run knows of no earlier
    // files and removes none.
    const fs::path list = folders.cache / "outputs.txt";
    const std::string previous = fs::exists(list) ? ReadFile(list) : "";
    // Words skips the empty piece after the last newline, which would otherwise name the output
    // folder itself.
    for (const std::string_view path : Words(previous, "\n"))
        if (std::ranges::count(package, path, &PackagedFile::path) == 0)
            fs::remove(folders.output / path);

    std::string current;
    for (const PackagedFile& file : package)
        current += file.path + '\n';
    WriteFile(list, current);
}

} // namespace

Report Pack(const Folders& folders) {
    const Manifest manifest = Manifest::Read(folders.content);
    const Sources sources = ReadSources(folders.content, manifest);

    Cache cache(folders.cache);
    const Converter converter(manifest, sources.theme, cache);
    // Each job fills the slot of its own index, so the jobs share no element and the order stays
    // that of the sorted sources.
    std::vector<Asset> assets(sources.assets.size());
    ForEachInParallel(assets.size(),
                      [&](std::size_t i) { assets[i] = converter.Convert(sources.assets[i]); });
    if (!sources.tables.empty())
        assets.push_back(MakeTableAsset(sources.tables, manifest, folders.content));

    const Package package = MakePackage(assets, manifest);
    Report report{cache.Misses(), WriteChanged(package, folders.output)};
    // Comes after the writing, so that the new versions file is in place before a bundle that the
    // old one named disappears.
    RemoveLeftovers(package, folders);
    return report;
}

} // namespace sorrelwick::pack
