// Makes a texture job.
#pragma once

#include "tools/disc/files.h"
#include "tools/disc/job.h"
#include "tools/disc/picture/canvas.h"

namespace disc {

Canvas DrawTexture(const Job& job);
void WriteTexture(const Job& job, const fs::path& path);

}  // namespace disc
