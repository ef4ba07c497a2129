/*
 * Chooses where the one-line setup file lives, then reads, rewrites and tidies up after it there.
 * The place that place_setup_file returns feeds the rewriting by place and the removal of
 * leftovers, while reading takes a bare path. Reading asks could_be_planted itself, and writing
 * hands the same demand on as FileOwners::user_or_root.
 */
#include "files/setup_file.h"

#include "files/file_place.h"
#include "files/file_replacement.h"
#include "files/folder_trust.h"
#include "files/regular_file_reading.h"
#include "files/temporary_file.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvern {
namespace {

constexpr std::string_view setup_file_name = "tilvstup.txt";

} // namespace

std::string setup_file_path(const std::string& folder) {
    return folder + "/" + std::string(setup_file_name);
}

SetupFilePlace place_setup_file(const std::string& program_folder,
                                const std::string& config_folder) {
    const std::string beside_the_program = setup_file_path(program_folder);
    struct stat status {};
    // lstat looks at the name itself, so even a link that leads nowhere counts as a setup file
    // here.
    const bool holds_one = ::lstat(beside_the_program.c_str(), &status) == 0;
    // As the effective user, who is the one that writes the file.
    const bool writable =
        ::faccessat(AT_FDCWD, program_folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    if ((holds_one || writable) && folder_trust(program_folder) == FolderTrust::closed_to_others) {
        return {beside_the_program, program_folder};
    }
    // Without this an empty folder would give "/tilvstup.txt", a file in the root folder.
    if (config_folder.empty()) {
        return {std::string(), program_folder};
    }
    return {setup_file_path(config_folder), program_folder, true};
}

std::string fallback_file_box_path(const std::string& program_folder) {
    return program_folder + "/";
}

std::optional<std::string> first_line(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    // Without a CR, find gives npos and substr takes everything. "/a/b\r\n" gives "/a/b", while
    // "\r\n" gives an empty line, which is not the same as nothing.
    return std::string(bytes.substr(0, bytes.find('\r')));
}

std::optional<std::string> read_setup_file(const std::string& path) {
    const std::optional<FilePlace> place = find_file_place(path, LinkRule::users_or_roots);
    if (!place || !place->status || could_be_planted(*place)) {
        return std::nullopt;
    }
    // Only a regular file is read, so a pipe or device put in its place
    // cannot stall the start.
    FileToRead opened = open_regular_file(*place);
    if (opened.refusal != ReadRefusal::none) {
        return std::nullopt;
    }
    // The last chunk may run on past the CR, so first_line still has to cut it. The limit is 4 *
    // 32767 = 131068 bytes.
    const std::optional<std::string> bytes = read_up_to(opened.file, longest_first_line, '\r');
    if (!bytes || !opened.file.close()) {
        return std::nullopt;
    }
    return first_line(*bytes);
}

bool write_setup_file(const std::string& path, std::string_view line) {
    return replace_file_content(path, std::string(line) + "\r\n", FileOwners::user_or_root);
}

bool write_setup_file(const SetupFilePlace& place, std::string_view line) {
    if (place.makes_its_folder) {
        // A failure here is not reported by itself: without the folder, the write below fails and
        // returns false.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(place.setup_file).parent_path(),
                                            ignored);
    }
    return write_setup_file(place.setup_file, line);
}

void remove_leftover_setup_files(const SetupFilePlace& place) {
    if (place.setup_file.empty()) {
        return;
    }
    const std::filesystem::path setup_file(place.setup_file);
    remove_leftover_temporary_files(setup_file.parent_path().native(),
                                    setup_file.filename().native());
}

} // namespace tilvern
