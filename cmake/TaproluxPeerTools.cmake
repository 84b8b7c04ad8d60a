# The peer tools of Debian's fuse-emulator-utils that read what we write and
# play what we read, for the tests and benchmarks (the set-up scripts install
# them): TZXLIST_PROGRAM, TAPECONV_PROGRAM, TAPE2WAV_PROGRAM, AUDIO2TAPE_PROGRAM.
foreach(peer tzxlist tapeconv tape2wav audio2tape)
  string(TOUPPER ${peer} name)
  find_program(${name}_PROGRAM ${peer})
  if(NOT ${name}_PROGRAM)
    message(WARNING "${peer} (fuse-emulator-utils) not found: the tests and benchmarks that run it will fail or skip")
    set(${name}_PROGRAM ${peer})
  endif()
endforeach()
