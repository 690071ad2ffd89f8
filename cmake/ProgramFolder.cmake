# The program folder (build/bin) holds what is delivered: the programs and their data files, so
# that it can be copied as it stands. Every other executable of the build (tests, benchmarks,
# tools) goes to build/dev-bin, unless its target says otherwise.
set(ZUV_PROGRAM_DIR ${CMAKE_BINARY_DIR}/bin)
set(ZUV_DEV_DIR ${CMAKE_BINARY_DIR}/dev-bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${ZUV_DEV_DIR})

# `programs` builds what the program folder needs and nothing else (./run.sh builds it).
add_custom_target(programs)

# A delivered program: built into the program folder and part of `programs`.
function(zuv_add_program name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZUV_PROGRAM_DIR})
  add_dependencies(programs ${name})
endfunction()
