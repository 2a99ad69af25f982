option(ORVANE_WERROR "Treat warnings as errors" OFF)

# Applies the project's warning set to one target.
function(orvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # In a unity batch every source is an included file, so GCC mistakes a
  # coroutine frame holding a file-local type for a header's ODR hazard.
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(ORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
