// The console's flash memory as the game sees it: the title's save directory, asynchronous file
// commands, and the banner that the console's menu shows for a save.
#pragma once

#include <cstddef>
#include <cstdint>

enum NANDResult : int {
  NAND_RESULT_OK = 0,
  NAND_RESULT_ACCESS = -1,
  NAND_RESULT_ALLOC_FAILED = -2,
  NAND_RESULT_BUSY = -3,
  NAND_RESULT_CORRUPT = -4,
  NAND_RESULT_ECC_CRIT = -5,
  NAND_RESULT_EXISTS = -6,
  NAND_RESULT_INVALID = -8,
  NAND_RESULT_MAXBLOCKS = -9,
  NAND_RESULT_MAXFILES = -11,
  NAND_RESULT_NOEXISTS = -12,
  NAND_RESULT_AUTHENTICATION = -15,
  NAND_RESULT_UNKNOWN = -64,
};

inline constexpr int NAND_MAX_PATH = 64;
inline constexpr int NAND_BLOCK_SIZE = 16 * 1024;

enum NANDAccess : uint8_t { NAND_ACCESS_READ = 1, NAND_ACCESS_WRITE = 2 };

// The bits of a space check's answer: the title is over its quota, or the console is full.
inline constexpr uint32_t NAND_CHECK_HOME_INSSPACE = 0x1;
inline constexpr uint32_t NAND_CHECK_HOME_INSINODE = 0x2;
inline constexpr uint32_t NAND_CHECK_SYS_INSSPACE = 0x4;
inline constexpr uint32_t NAND_CHECK_SYS_INSINODE = 0x8;

// An open file is known by the address of its record.
struct NANDFileInfo {};
struct NANDCommandBlock {};
struct NANDStatus {
  uint32_t length = 0;
};

// `result` is a NANDResult, or the number of bytes that a read or write moved.
using NANDCompletion = void (*)(long result, NANDCommandBlock* block);

int NANDGetHomeDir(char path[NAND_MAX_PATH]);

// Each gives NAND_RESULT_OK when it has taken the command, and completes later. A path is the home
// directory or a file directly inside it. A file that is created or written appears, or replaces
// the old one, whole and only when it is closed.
int NANDChangeDirAsync(const char* dir, NANDCompletion done, NANDCommandBlock* block);
int NANDCreateDirAsync(const char* dir, uint8_t permissions, uint8_t attributes,
                       NANDCompletion done, NANDCommandBlock* block);
int NANDCheckAsync(uint32_t blocks, uint32_t inodes, uint32_t* answer, NANDCompletion done,
                   NANDCommandBlock* block);
int NANDGetStatusAsync(const char* path, NANDStatus* status, NANDCompletion done,
                       NANDCommandBlock* block);
int NANDCreateAsync(const char* path, uint8_t permissions, uint8_t attributes, NANDCompletion done,
                    NANDCommandBlock* block);
int NANDDeleteAsync(const char* path, NANDCompletion done, NANDCommandBlock* block);
int NANDOpenAsync(const char* path, NANDFileInfo* info, NANDAccess access, NANDCompletion done,
                  NANDCommandBlock* block);
int NANDReadAsync(NANDFileInfo* info, void* buffer, uint32_t length, NANDCompletion done,
                  NANDCommandBlock* block);
int NANDWriteAsync(NANDFileInfo* info, const void* buffer, uint32_t length, NANDCompletion done,
                   NANDCommandBlock* block);
int NANDCloseAsync(NANDFileInfo* info, NANDCompletion done, NANDCommandBlock* block);

// The banner

inline constexpr int NAND_BANNER_COMMENT_SIZE = 32;
inline constexpr int NAND_BANNER_TEXTURE_SIZE = 192 * 64 * 2;
inline constexpr int NAND_BANNER_ICON_SIZE = 48 * 48 * 2;
inline constexpr int NAND_BANNER_MAX_ICONS = 8;

// Laid out as it is stored: numbers and UTF-16 code units are big-endian.
struct alignas(32) NANDBanner {
  uint8_t signature[4];
  uint8_t flags[4];
  uint8_t iconSpeeds[2];  // Two bits a frame, the first frame lowest; 0 ends the animation.
  uint8_t reserved[22];
  uint8_t title[NAND_BANNER_COMMENT_SIZE][2];
  uint8_t subtitle[NAND_BANNER_COMMENT_SIZE][2];
  uint8_t picture[NAND_BANNER_TEXTURE_SIZE];
  uint8_t icons[NAND_BANNER_MAX_ICONS][NAND_BANNER_ICON_SIZE];
};

constexpr int NANDBannerSize(int icons) {
  return static_cast<int>(offsetof(NANDBanner, icons)) + icons * NAND_BANNER_ICON_SIZE;
}

// Clears the record and signs it: no flags, no title, no subtitle.
void NANDInitBanner(NANDBanner* banner);
