# Fails on any include of an engine folder from a folder below it, and on
# any engine folder that has no place in the stack.
set(stack platform streams host_interface sound_devices colour_basics tape_information pulses_analysis
          specific_computers pulse_colour block_finder output_file_creation exports)  # bottom first

file(GLOB_RECURSE sources RELATIVE ${ENGINE} ${ENGINE}/*.h ${ENGINE}/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${source}")
  list(FIND stack ${folder} level)
  if(level EQUAL -1)
    list(APPEND faults "${source}: the folder ${folder} has no place in the stack")
    continue()
  endif()
  file(STRINGS ${ENGINE}/${source} includes REGEX "^#include \"[a-z_]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" included "${line}")
    list(FIND stack ${included} includedLevel)
    if(includedLevel GREATER level)
      list(APPEND faults "${source} includes ${included}, above ${folder}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "${report}")
endif()
