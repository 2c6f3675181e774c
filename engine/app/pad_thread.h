// The thread that samples the controllers once per retrace and passes the HOME button on to the
// Home menu.
#pragma once

#include <cstdint>

class QorThread;

namespace Frontend {

extern QorThread* g_pPadThread;
// The clock at the last tick, in microseconds.
extern uint32_t g_LastTime;
// Seconds left for the Home menu to take up a request to open.
extern float g_HomeMenuLifeTimer;
// Seconds since HOME was pressed or a request lapsed; back to 0 after one second.
extern float g_HomeMenuDeadTimer;

void CreatePadThread();
void UpdatePadThread(void* unused);

}  // namespace Frontend
