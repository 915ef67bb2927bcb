/*
 * Turns a list of made-up bundles into the content of a packaged folder: one zip for each bundle
 * and a versions file that describes them. Record takes length and CRC from zips it builds itself,
 * and Files builds the zips again for writing, so equal entries have to give equal bytes. The
 * fixture writes the result under Bundles/ and then initialises the assets, in that order.
 */
#include "resources/Publication.h"

#include "resources/Assets.h"
#include "resources/bundles/Utility.h"

namespace sorrelwick::test {

bundles::Versions Publication::Record() const {
    bundles::Versions record;
    record.ver = version;
    bundles::Patch& base = record.patches.emplace_back(bundles::Patch{"base"});
    for (const Bundle& bundle : bundles) {
        // Taken before the push, so the id equals the index the bundle gets.
        const auto id = static_cast<std::int32_t>(record.bundles.size());
        const std::string zip = pack::MakeZip(bundle.entries);
        record.bundles.push_back({.name = bundle.name,
                                  .children = bundle.children,
                                  .len = std::ssize(zip),
                                  .crc = bundles::Utility::GetCRC32Hash(zip),
                                  .location = bundles::BundleRef::InBuild});
        base.files.push_back(id);
        for (const auto& [path, bytes] : bundle.entries) {
            const std::size_t slash = path.rfind('/');
            // For S/First.scene the asset is First.scene in directory S. Each entry adds its own
            // directory, so the index is the size before the push below, and one directory may be
            // listed several times.
            record.assets.push_back(
                {path.substr(slash + 1), id, static_cast<std::int32_t>(record.dirs.size())});
            record.dirs.push_back(path.substr(0, slash));
        }
    }
    return record;
}

pack::FileMap Publication::Files() const {
    pack::FileMap files{{"versions.bundle", bundles::ToBytes(Record())}};
    for (const Bundle& bundle : bundles)
        files[bundle.name] = pack::MakeZip(bundle.entries);
    return files;
}

void PublicationFixture::Ship(const Publication& publication) {
    for (const auto& [name, bytes] : publication.Files())
        WritePackaged("Bundles/" + name, bytes);
}

void PublicationFixture::Start(std::vector<Publication::Bundle> bundles) {
    Ship({std::move(bundles)});
    ASSERT_EQ(InitializeAssets(), "");
}

std::string PublicationFixture::Read(std::string_view path) {
    const AssetRequestPtr request = Assets::LoadAsset<TextAsset>(path);
    request->Release();
    return request->HasAsset() ? std::string(request->Text()) : request->Error();
}

} // namespace sorrelwick::test
