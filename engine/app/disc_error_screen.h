// The full-screen message that stays up while the disc cannot be read. IO::DriveErrorCallback draws
// it inside whichever read is waiting, which may be the first: it needs only the built-in font.
#pragma once

bool IsDiscErrorShown();
