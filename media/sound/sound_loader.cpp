/*
 * Gives FMOD its file access through the engine's loader, and later takes it away. init installs
 * working callbacks; setNoAccess replaces them with ones that assert and return an error, so that
 * an unexpected file access shows up at once. Both replace the whole set, so a file opened by one
 * set should be closed before the other is installed.
 */
#include "media/sound/sound_loader.h"

#include "engine/debug/assert.h"
#include "engine/io/loader.h"
#include "media/sound/dance_sound.h"

namespace {

constexpr int kBlockAlignment = 2048;

void Install(FMOD::System* system, const FMOD::FileSystem& files) {
  if (QOR_ASSERT(system)) DanceSound::check(system->setFileSystem(files, kBlockAlignment));
}

FMOD_RESULT Refuse(FMOD_RESULT error) {
  QOR_ASSERT(0);
  return error;
}

}  // namespace

void SoundLoader::init(FMOD::System* system) { Install(system, {open, close, read, seek}); }

void SoundLoader::setNoAccess(FMOD::System* system) {
  Install(system, {openNoAccess, closeNoAccess, readNoAccess, seekNoAccess});
}

// The loader created here is FMOD's handle and lives until close deletes it. The size is taken
// before anything is read, so it is the whole file's.
FMOD_RESULT SoundLoader::open(const char* name, int /*unicode*/, unsigned* size, void** handle,
                              void** /*user*/) {
  if (!name) return FMOD_ERR_INVALID_PARAM;
  auto* file = new qorIO::Loader(name);
  if (!file) return FMOD_ERR_MEMORY;
  *size = file->Remaining();
  *handle = file;
  return FMOD_OK;
}

FMOD_RESULT SoundLoader::close(void* handle, void* /*user*/) {
  if (!handle) return FMOD_ERR_INVALID_PARAM;
  delete static_cast<qorIO::Loader*>(handle);
  return FMOD_OK;
}

FMOD_RESULT SoundLoader::read(void* handle, void* buffer, unsigned size, unsigned* bytesRead,
                              void* /*user*/) {
  *bytesRead = 0;
  if (!handle) return FMOD_ERR_INVALID_PARAM;
  *bytesRead = static_cast<qorIO::Loader*>(handle)->Read(buffer, size);
  // A short read still hands over its bytes: if 2048 are asked for and 500 arrive, FMOD gets those
  // 500 together with the end-of-file result.
  return *bytesRead < size ? FMOD_ERR_FILE_EOF : FMOD_OK;
}

FMOD_RESULT SoundLoader::openNoAccess(const char*, int, unsigned*, void**, void**) {
  return Refuse(FMOD_ERR_FILE_NOTFOUND);
}

FMOD_RESULT SoundLoader::closeNoAccess(void*, void*) { return Refuse(FMOD_ERR_INVALID_PARAM); }

FMOD_RESULT SoundLoader::readNoAccess(void*, void*, unsigned, unsigned*, void*) {
  return Refuse(FMOD_ERR_INVALID_PARAM);
}

FMOD_RESULT SoundLoader::seekNoAccess(void*, unsigned, void*) {
  return Refuse(FMOD_ERR_INVALID_PARAM);
}
