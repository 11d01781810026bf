#pragma once

#include <string_view>

#include "EventLog.h"
#include "MonkeyOptions.h"

namespace tsifrel::monkey {

// Where a finding is reported from: the run's options (for the replay command) and its log.
// Set once at start; the printing works from any thread, also from a sanitizer's dying report.
void SetReportContext(const Options& options, const EventLog& log);

// Prints a finding: what broke, at which event, the last events and the command that replays
// the run up to it.
void PrintFinding(std::string_view check, std::string_view what);

// The command line that replays the run up to the given event.
std::string ReplayCommand(unsigned long long events);

// Makes a sanitizer's report, an assertion or a fatal Qt message end with the same lines as a
// finding of the monkey's own.
void ReportDeathsAsFindings();

}  // namespace tsifrel::monkey
