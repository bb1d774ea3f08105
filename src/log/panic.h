#pragma once

// The panic report: a failure that ends the process (an exception nobody caught, on any thread,
// or std::terminate) first leaves "panic: <description>" in the log, then takes its usual course.

#include <filesystem>

namespace purrloft {

// Installs the report for the log at `logFile`; the previous terminate handler runs afterwards.
void installPanicReport(const std::filesystem::path& logFile);

}  // namespace purrloft
