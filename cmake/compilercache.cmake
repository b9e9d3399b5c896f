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

# A definition that holds a path of this tree ("$<TARGET_FILE:worker>", a
# folder of the sources) differs from clone to clone: on every source of its
# target it would make a second clone compile them all anew. Such definitions
# go only to the sources that name them. Qt's test module defines the build
# and source folder of every target that links it, for QFINDTESTDATA, which
# no test here uses: they are dropped.
function(korvanel_keep_paths_to_their_sources)
  get_target_property(test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  if(test_definitions)
    list(FILTER test_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${test_definitions}")
  endif()
  korvanel_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(definitions ${target} COMPILE_DEFINITIONS)
    if(NOT definitions)
      continue()
    endif()
    set(kept)
    foreach(definition ${definitions})
      string(FIND "${definition}" "${PROJECT_SOURCE_DIR}" in_sources)
      string(FIND "${definition}" "${PROJECT_BINARY_DIR}" in_build)
      if(in_sources EQUAL -1 AND in_build EQUAL -1 AND NOT definition MATCHES "\\$<TARGET_FILE:")
        list(APPEND kept "${definition}")
        continue()
      endif()
      string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" name "${definition}")
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      set(named FALSE)
      foreach(source ${sources})
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
        if(source MATCHES "\\.(cpp|h)$" AND EXISTS ${source})
          file(STRINGS ${source} uses REGEX "(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|$)" LIMIT_COUNT 1)
          if(uses)
            set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_DEFINITIONS "${definition}")
            set(named TRUE)
          endif()
        endif()
      endforeach()
      if(NOT named)
        message(FATAL_ERROR "${target}: no source names the definition ${name}")
      endif()
    endforeach()
    set_target_properties(${target} PROPERTIES COMPILE_DEFINITIONS "${kept}")
  endforeach()
endfunction()

# The targets of a folder and of every folder below it.
function(korvanel_targets_below folder result)
  get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
  get_directory_property(subfolders DIRECTORY ${folder} SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    korvanel_targets_below(${subfolder} below)
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()
