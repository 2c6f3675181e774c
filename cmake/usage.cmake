# The program's options are written once, in platform/usage.txt. The program prints it, and so
# does run.sh, without building anything first.

set(usage_text ${CMAKE_SOURCE_DIR}/platform/usage.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${usage_text})
file(READ ${usage_text} GLIMMERBALL_USAGE)
configure_file(${CMAKE_SOURCE_DIR}/cmake/usage.h.in ${CMAKE_BINARY_DIR}/generated/platform/usage.h
  @ONLY)
