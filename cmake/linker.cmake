# Links with mold, or lld where mold is missing: the test executables carry
# full debug information, and the system linker spends most of its time
# copying it.
foreach(linker mold lld)
  find_program(KORVANEL_LD_${linker} ld.${linker})
  if(KORVANEL_LD_${linker})
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=${linker} KORVANEL_LINKS_WITH_${linker})
    if(KORVANEL_LINKS_WITH_${linker})
      add_link_options(-fuse-ld=${linker})
      break()
    endif()
  endif()
endforeach()
