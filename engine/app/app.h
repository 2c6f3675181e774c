// The program's spine: start-up in its fixed order, then update and render for ever.
#pragma once

[[noreturn]] void glmrMain(int argc, const char** argv);

void glmrInit(int argc, const char** argv);
void glmrUpdate();
void glmrRender();
