// Makes the jobs that the cache lacks, several at a time. Each runs in a process of its own: it
// starts from its recipe as loaded, and may use libraries that are not safe among threads.
#pragma once

#include <set>
#include <vector>

#include "tools/disc/cache.h"
#include "tools/disc/job.h"

namespace disc {

// Returns how many it made. If any fail it names them on stderr, and throws when all have run.
int MakeJobs(const std::vector<Job>& jobs, const Cache& cache);

// Of every cache entry that these jobs make or are made from.
std::set<std::string> KeysOf(const std::vector<Job>& jobs);

}  // namespace disc
