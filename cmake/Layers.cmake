# Each layer of src/ builds into one static library. A library finds headers
# only through include roots made of links to its layer's source folders: its
# own root and the roots of the libraries it links. An include that points up
# a layer, or a link to a lower layer that goes missing, fails the build.
#
#   orvane_layer(NAME FOLDERS dir... [LINKS lib...] [EXCLUDE regex...] [HIDE dir...] [QT])
#
# FOLDERS are relative to src/. HIDE names sub-folders of FOLDERS that belong
# to another layer: their headers stay out of this layer's include root. docs/architecture.md holds the table of layers
# and what each may include; scripts/check-layers.py checks every include
# against that table. Each library precompiles the common third-party headers
# (cmake/Precompiled.cmake).
function(orvane_layer name)
  cmake_parse_arguments(LAYER "QT" "" "FOLDERS;LINKS;EXCLUDE;HIDE" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  set(sources)
  foreach(folder IN LISTS LAYER_FOLDERS)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    set(hidden)
    foreach(hide IN LISTS LAYER_HIDE)
      if(hide MATCHES "^${folder}/")
        list(APPEND hidden ${PROJECT_SOURCE_DIR}/src/${hide})
        list(APPEND LAYER_EXCLUDE "^${PROJECT_SOURCE_DIR}/src/${hide}/")
      endif()
    endforeach()
    if(hidden)
      # Link the folder's entries one by one, leaving out the hidden ones.
      if(IS_SYMLINK ${root}/${folder})
        file(REMOVE ${root}/${folder})
      endif()
      file(MAKE_DIRECTORY ${root}/${folder})
      file(GLOB stale_links LIST_DIRECTORIES true ${root}/${folder}/*)
      foreach(link IN LISTS stale_links)
        if(IS_SYMLINK ${link})
          file(REMOVE ${link})
        endif()
      endforeach()
      file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*)
      foreach(entry IN LISTS entries)
        if(NOT entry IN_LIST hidden)
          get_filename_component(entry_name ${entry} NAME)
          file(CREATE_LINK ${entry} ${root}/${folder}/${entry_name} SYMBOLIC)
        endif()
      endforeach()
    else()
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern IN LISTS LAYER_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${name} STATIC ${sources})
  orvane_warnings(${name})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${LAYER_LINKS})
  if(LAYER_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # Qt Network defines its own macro, which a shared precompiled header must match.
    if("Qt6::Network" IN_LIST LAYER_LINKS)
      orvane_precompile(${name} QT_NETWORK)
    else()
      orvane_precompile(${name} QT)
    endif()
  else()
    orvane_precompile(${name} CORE)
  endif()
endfunction()
