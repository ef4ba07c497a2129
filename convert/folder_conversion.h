#pragma once
// A folder request run in one process: each input converted as a single
// conversion is, output written safely as for one file, by a pool of
// threads that take one input at a time each. A failed input is named and
// the rest go on.

#include "convert/command_line.h"
#include "formats/sauce.h"

#include <functional>
#include <string_view>

namespace tilvern {

// Each line for standard error, already beginning "tilvern-convert: ".
using ReportLine = std::function<void(std::string_view line)>;

// The machine's cores, or one where it does not tell.
unsigned default_thread_count();

// Runs the request on threads threads (at least one) and returns the exit
// status: exit_failed when any input failed, or when the folder is none
// (then nothing is converted and one line says so). Each input's lines are
// reported in the inputs' order, as soon as it and all before it are done.
// An input whose output an earlier input's already is (the same NAME) is
// not converted, and fails.
int run_folder_conversion(const FolderRequest& request, CalendarDate today, unsigned threads,
                          const ReportLine& report);

} // namespace tilvern
