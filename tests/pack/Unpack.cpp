/*
 * Reads zip archives and Ogg Vorbis data with libzip and libvorbis, independently of the code that
 * packs them. Input that cannot be opened ends in a std::runtime_error.
 */
#include "pack/Unpack.h"

#include <vorbis/vorbisfile.h>
#include <zip.h>

#include <cstdio>

namespace sorrelwick::test {

pack::FileMap ReadZip(const std::filesystem::path& file) {
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    if (!archive)
        throw std::runtime_error("not a zip archive: " + file.string());
    pack::FileMap entries;
    zip_stat_t status;
    for (zip_uint64_t index = 0; zip_stat_index(archive, index, 0, &status) == 0; ++index) {
        // status.size is the uncompressed size, so the entry is read straight into its place in
        // the map.
        std::string& bytes = entries[status.name] = std::string(status.size, '\0');
        zip_file_t* entry = zip_fopen_index(archive, index, 0);
        zip_fread(entry, bytes.data(), bytes.size());
        zip_fclose(entry);
    }
    zip_discard(archive);
    return entries;
}

std::vector<float> DecodeOgg(const std::string& bytes) {
    OggVorbis_File ogg;
    // The stream is opened for reading, so bytes stays unchanged despite the cast. Once opened, it
    // belongs to ogg, and ov_clear closes it.
    if (ov_open(fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb"), &ogg, nullptr, 0) != 0)
        throw std::runtime_error("not an Ogg Vorbis file");
    std::vector<float> samples;
    float** channels = nullptr;
    for (long frames; (frames = ov_read_float(&ogg, &channels, 4096, nullptr)) > 0;)
        samples.insert(samples.end(), channels[0], channels[0] + frames);
    ov_clear(&ogg);
    return samples;
}

} // namespace sorrelwick::test
