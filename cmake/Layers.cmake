# Each layer of src/ builds into one static library. A library finds headers
# only through include roots made of links to its layer's source folders: its
# own root and the roots of the libraries it links. An include that points up
# a layer, or a link to a lower layer that goes missing, fails the build.
#
#   orvane_layer(NAME FOLDERS dir... [LINKS lib...] [EXCLUDE regex...] [QT])
#
# FOLDERS are relative to src/. docs/architecture.md holds the table of layers
# and what each may include; scripts/check-layers.py checks every include
# against that table. Each library precompiles the common third-party headers
# (cmake/Precompiled.cmake).
function(orvane_layer name)
  cmake_parse_arguments(LAYER "QT" "" "FOLDERS;LINKS;EXCLUDE" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  set(sources)
  foreach(folder IN LISTS LAYER_FOLDERS)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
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
    orvane_precompile(${name} QT)
  else()
    orvane_precompile(${name} CORE)
  endif()
endfunction()
