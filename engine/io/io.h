// The file system service: which archive is being read, and the way round it to the disc itself.
#pragma once

#include "engine/io/drive.h"

class LuaWrapper;

class IO {
 public:
  // Opens the start-up archive. The console has no use for the two switches.
  static void Init(bool saveArchive, bool loadArchive);
  // Changes to the archive that serves the rest of the run.
  static void EndLoadPhase();

  static qorIO::Drive* GetDrive();
  static qorIO::Drive* DriveCallback(const char* name);

  // While set, names are those of the disc's own files and the archive is closed.
  static void UseHostDrive(bool use);
  static bool UsingHostDrive();

  // Marks the loads that happen after start-up. It forbids nothing.
  static void AllowLoad(bool allow);
  static bool IsLoadingAllowed();

  // Draws the disc-error screen, or takes it down for kIOErrorNone.
  static void DriveErrorCallback(qorIO::eIOError error);

  // Runs a script in the wrapper's state.
  static void LoadLua(LuaWrapper* wrapper, const char* filename);
};
