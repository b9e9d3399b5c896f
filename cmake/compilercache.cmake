# Compiles through ccache when it is installed, so that a rebuild, and a fresh
# clone of the same tree in another folder, compile from the cache kept in the
# user's cache folder. KORVANEL_CCACHE=OFF builds without it.
option(KORVANEL_CCACHE "Compile through ccache when it is installed" ON)
find_program(KORVANEL_CCACHE_PROGRAM ccache)

if(KORVANEL_CCACHE AND KORVANEL_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # A launcher of this tree: paths below its root are hashed relative to it, the
  # folder the build runs in is left out of the hash (debug information names
  # the tree through the prefix map below), and the precompiled headers and
  # freshly generated sources (moc) may be cached.
  set(KORVANEL_CCACHE_LAUNCHER ${CMAKE_BINARY_DIR}/ccache-launcher)
  set(KORVANEL_CCACHE_BASEDIR ${CMAKE_SOURCE_DIR})
  file(CONFIGURE OUTPUT ${KORVANEL_CCACHE_LAUNCHER} CONTENT [[#!/bin/sh
export CCACHE_BASEDIR='@KORVANEL_CCACHE_BASEDIR@'
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
exec '@KORVANEL_CCACHE_PROGRAM@' "$@"
]] @ONLY)
  file(CHMOD ${KORVANEL_CCACHE_LAUNCHER}
       PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${KORVANEL_CCACHE_LAUNCHER})
endif()
