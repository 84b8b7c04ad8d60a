# Warning sets added per target, never globally, so that they reach only our
# own code: Qt's and GoogleTest's headers come in as system headers.
option(TAPROLUX_PEDANTIC "Build our targets with the pedantic warning set" OFF)
option(TAPROLUX_WERROR "Treat warnings in our targets as errors" OFF)

# -Wshadow=compatible-local rather than -Wshadow: the whole flag also flags
# every constructor parameter named after the member it initialises, and the
# name generators inside GoogleTest's INSTANTIATE_TEST_SUITE_P.
set(TAPROLUX_PEDANTIC_WARNINGS
  -Wpedantic -Wshadow=compatible-local -Wconversion -Wsign-conversion -Wcast-qual
  $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual>)

function(taprolux_target_warnings target)
  if(TAPROLUX_PEDANTIC)
    target_compile_options(${target} PRIVATE ${TAPROLUX_PEDANTIC_WARNINGS})
  endif()
  if(TAPROLUX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Every compiled target under folder and its subfolders: walking the tree
# means a target added later cannot miss the warnings.
function(taprolux_warnings_in_folder folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(INTERFACE_LIBRARY|UTILITY)$")
      taprolux_target_warnings(${target})
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    taprolux_warnings_in_folder(${subfolder})
  endforeach()
endfunction()
