/*
 * Builds zip archives in memory with libzip. MakeZip opens an archive over a memory source, Add
 * puts in each entry with a fixed date, and closing the archive writes it to the source, from
 * which ReadAll copies the bytes. The entries come from a sorted map, so their order is fixed too.
 */
#include "bundle/Zip.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace sorrelwick::pack {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// 1 January 1980, the earliest day that the format knows.
constexpr zip_uint16_t FixedDate = 1 << 5 | 1;

void Check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("cannot make a zip archive");
}

void Add(zip_t* archive, const std::string& name, const std::string& bytes) {
    // The source only points at `bytes`, and libzip reads them when the archive is closed. The map
    // must stay alive and unchanged until then.
    Source source(zip_source_buffer(archive, bytes.data(), bytes.size(), 0), zip_source_free);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Check(index >= 0);
    source.release(); // The archive has taken it over.

    // These formats are compressed already, so deflating them again would cost time and save next
    // to nothing.
    const bool isCompressed = name.ends_with(".png") || name.ends_with(".ogg");
    Check(zip_set_file_compression(archive, index, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0);
    Check(zip_file_set_dostime(archive, index, 0, FixedDate, 0) == 0);
}

std::string ReadAll(zip_source_t* source) {
    zip_stat_t status;
    Check(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0);
    std::string bytes(status.size, '\0');
    const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    Check(read == std::ssize(bytes));
    return bytes;
}

} // namespace

std::string MakeZip(const FileMap& entries) {
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    Check(archive != nullptr);
    zip_source_keep(memory.get()); // Closing the archive gives up one reference.

    for (const auto& [name, bytes] : entries)
        Add(archive.get(), name, bytes);
    Check(zip_close(archive.get()) == 0);
    // A successful zip_close has freed the archive. After a failed one it still exists, so Check
    // throws first and zip_discard cleans up.
    archive.release();
    return ReadAll(memory.get());
}

} // namespace sorrelwick::pack
