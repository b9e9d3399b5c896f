# Precompiled headers: the Qt and standard headers nearly every source file
# includes are parsed once per kind of target (program libraries, tests) and
# reused by every target of that kind. KORVANEL_PCH=OFF compiles without them.
#
# GCC uses a precompiled header only where every macro it was made with is
# defined alike. So the donors see the Qt headers without the QT_<module>_LIB
# macros, which differ from target to target and which no header precompiled
# here reads (the other macros of Qt's modules they do have), and every target
# compiles with -pthread (it defines _REENTRANT).
option(KORVANEL_PCH "Precompile the common headers" ON)
if(KORVANEL_PCH)
  add_compile_options(-pthread)
endif()

# korvanel_pch_donor(<name> HEADERS ... QT ... [LIBS ...]): a target that only
# builds the precompiled headers the others reuse; QT names the Qt modules
# whose headers it reads, LIBS what it links (for their macros, as GoogleTest's).
function(korvanel_pch_donor name)
  cmake_parse_arguments(ARG "" "" "HEADERS;QT;LIBS" ${ARGN})
  if(NOT KORVANEL_PCH)
    return()
  endif()
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/pchdonor.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  foreach(module Platform ${ARG_QT})
    target_include_directories(${name} SYSTEM PRIVATE
      $<TARGET_PROPERTY:Qt6::${module},INTERFACE_INCLUDE_DIRECTORIES>)
    # The module's other macros (QT_NO_DEBUG outside Debug builds) as its users have them.
    get_target_property(definitions Qt6::${module} INTERFACE_COMPILE_DEFINITIONS)
    if(definitions)
      list(FILTER definitions EXCLUDE REGEX "^QT_[A-Z]+_LIB$")
      target_compile_definitions(${name} PRIVATE ${definitions})
    endif()
  endforeach()
  target_compile_options(${name} PRIVATE -fPIC)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# korvanel_reuse_pch(<target> <donor>)
function(korvanel_reuse_pch target donor)
  if(KORVANEL_PCH)
    target_precompile_headers(${target} REUSE_FROM ${donor})
  endif()
endfunction()
