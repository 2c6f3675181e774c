// What the rest of the graphics layer needs from its matrix stacks.
#pragma once

// Leaves one identity matrix on each stack, and selects the model's.
void qorGlResetMatrices();
