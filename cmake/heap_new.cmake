# The game's `new` comes from the active heap, but the host's libraries must keep their own: what
# the OpenGL driver allocates cannot be allowed to vanish with a popped heap. So instead of
# replacing the operator for the whole process, rename the calls to it in the game's object code.
# The new names are defined in engine/memory/heap_new.cpp.

target_compile_options(console_code PRIVATE -fcheck-new)  # A full heap gives null.
add_custom_command(TARGET console_code POST_BUILD
  COMMAND ${CMAKE_OBJCOPY}
    --redefine-sym _Znwm=glmrNew
    --redefine-sym _Znam=glmrNewArray
    --redefine-sym _ZnwmSt11align_val_t=glmrNewAligned
    $<TARGET_FILE:console_code>)
