// Runs the recipes under content/ to learn what the disc holds. Nothing is made yet.
#pragma once

#include <vector>

#include "tools/disc/files.h"
#include "tools/disc/job.h"

namespace disc {

// In the order in which the archives store them; a file that is stored twice comes twice.
// Throws, naming the file and entry at fault.
std::vector<Job> LoadJobs(const fs::path& content);

// Whether a name fits a shell pattern, in any case; * also matches slashes.
bool Matches(const std::string& pattern, const std::string& name);

}  // namespace disc
