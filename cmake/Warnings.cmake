option(ORVANE_WERROR "Treat warnings as errors" OFF)

# Applies the project's warning set to one target.
function(orvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(ORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
