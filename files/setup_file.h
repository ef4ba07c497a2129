#pragma once
// The setup file "tilvstup.txt": one line, the path last shown in the file
// box, ended by CR LF. It lives beside the program, or for an installed
// program in the user's configuration folder. Paths and the line are the
// file system's own bytes, never decoded on the way, so a name that is not
// valid UTF-8 is found and comes back byte for byte.
//
// Its place is one that others cannot reach: beside the program only where
// the program's folder is closed to others (files/folder_trust.h). A setup
// file another user may have planted (another user's, root's aside, one with
// a second name, or one in a folder of another user's) is neither read nor
// written, and a link in its place is followed only by the rule of
// files/file_place.h.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tilvern {

// The setup file's path in a folder.
std::string setup_file_path(const std::string& folder);

// Where the setup file lives, and the folder the file box falls back to.
struct SetupFilePlace {
    std::string setup_file;     // the setup file's path; empty when it has no place
    std::string program_folder; // the folder that holds the program
    // Whether the setup file's folder is made when missing: the user's
    // configuration folder is, at the first close; the program's own folder
    // is there while the program runs, and one that went is never made anew.
    bool makes_its_folder = false;
};

// Beside the program when its folder holds a setup file or may be written
// to (a build folder or an unpacked one), and only others cannot write to
// it; else, for an installed program whose folder is not the user's to write
// or for a folder open to others, in config_folder, the user's configuration
// folder for the program, unless none is known (empty): then nowhere.
SetupFilePlace place_setup_file(const std::string& program_folder,
                                const std::string& config_folder);

// The path the file box falls back to when there is no setup file: the
// program's folder and the separator.
std::string fallback_file_box_path(const std::string& program_folder);

// The most characters the file box holds: the line edit's default maximum.
inline constexpr int file_box_max_length = 32767;

// The longest first line worth reading: every byte of what the file box can
// show, at four bytes to a character at most. A longer line is cut here.
inline constexpr std::size_t longest_first_line = 4 * static_cast<std::size_t>(file_box_max_length);

// The first line of a setup file's bytes: up to the first CR, or to the end
// when there is none. Nothing for an empty file, which holds no line at all.
std::optional<std::string> first_line(std::string_view bytes);

// The first line of the setup file, cut to longest_first_line bytes, or
// nothing when the file is missing, not a regular file, one another user may
// have planted, behind a link not followed, unreadable or empty. Reading stops at the
// first CR or at that length, so the file's size beyond them costs nothing.
std::optional<std::string> read_setup_file(const std::string& path);

// Replaces the file's content with line and CR LF; false when that failed.
bool write_setup_file(const std::string& path, std::string_view line);
// The same for the setup file of place, making its folder first where place
// says so and it is missing.
bool write_setup_file(const SetupFilePlace& place, std::string_view line);

// Removes the temporary setup files that a run killed during its close left
// beside the setup file of place.
void remove_leftover_setup_files(const SetupFilePlace& place);

} // namespace tilvern
