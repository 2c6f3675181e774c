// Puts finished jobs on the disc: loose files, and the two archives that hold the rest.
#pragma once

#include <vector>

#include "tools/disc/cache.h"
#include "tools/disc/job.h"

namespace disc {

// Leaves alone what is up to date, and removes what an earlier run wrote and no job declares.
void MasterDisc(const std::vector<Job>& jobs, const Cache& cache, const fs::path& directory);

}  // namespace disc
