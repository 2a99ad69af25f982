# lld links the large executables in seconds instead of the better part of a
# minute each, and can lay functions out in a given order.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" ORVANE_LINKER_LLD)
if(ORVANE_LINKER_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Optimised builds link the functions that run from launch until the window
# idles (cmake/startup-order.txt, written by scripts/startup-order.py) side by
# side at the front of the executable's text. The kernel maps code in 64-KiB
# runs, so scattered over the whole text those functions would keep most of it
# resident; together they keep about a fifth.
set(ORVANE_STARTUP_ORDER_FILE ${CMAKE_CURRENT_LIST_DIR}/startup-order.txt)
if(ORVANE_LINKER_LLD AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(ORVANE_STARTUP_ORDER ON)
  # The linker orders sections, so each function needs one of its own.
  add_compile_options(-ffunction-sections)
else()
  set(ORVANE_STARTUP_ORDER OFF)
endif()

function(orvane_startup_order target)
  if(ORVANE_STARTUP_ORDER)
    target_link_options(${target} PRIVATE "LINKER:--symbol-ordering-file=${ORVANE_STARTUP_ORDER_FILE}"
                        "LINKER:--no-warn-symbol-ordering")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ORVANE_STARTUP_ORDER_FILE})
  endif()
endfunction()
