// The configuration script. It is read at start-up but never run, so every switch that a reader
// looks up after ReadConfig is absent and its default holds.
#pragma once

class LuaWrapper;

void LoadConfig();
// Hook for applying the configuration to a state.
void ReadConfig(LuaWrapper& lua);
