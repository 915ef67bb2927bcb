/*
 * Takes three folders from the command line, runs one pack over them, and reports the result as a
 * line of text and an exit code.
 */
#include "Packer.h"

#include <fmt/format.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // The program's own name counts too, so three folders make 4.
    if (argc != 4) {
        fmt::print(stderr, "Usage: sorrelwick-pack <content folder> <output folder> <cache folder>\n");
        return EXIT_FAILURE;
    }
    try {
        const sorrelwick::pack::Report report = sorrelwick::pack::Pack({argv[1], argv[2], argv[3]});
        fmt::print("Rendered {} pictures and sounds, wrote {} files.\n", report.rendered,
                   report.written.size());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
