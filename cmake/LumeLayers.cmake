# The game folders as layers. Each folder is a static library whose include path holds its own
# headers and, through the libraries it links, those of the layers below it, and nothing else:
# every folder's include root is a build folder with a link to that folder alone, so an include
# that runs upwards (say "app/app.h" from gfx/) finds no file and does not build.
#
# lume_layer(TARGET FOLDER [SOURCES file...] [HEADERS file...] DEPENDS target...)
#   Without SOURCES, every .cpp under FOLDER. Without HEADERS, the whole folder is visible; with
#   HEADERS (a folder shared by two layers), only the headers named, each linked on its own.
function(lume_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 LAYER "" "" "SOURCES;HEADERS;DEPENDS")
  set(source_folder ${PROJECT_SOURCE_DIR}/${folder})
  if(LAYER_SOURCES)
    list(TRANSFORM LAYER_SOURCES PREPEND ${source_folder}/)
    set(sources ${LAYER_SOURCES})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_folder}/*.cpp)
  endif()
  list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/app/main.cpp)

  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  if(LAYER_HEADERS)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS LAYER_HEADERS)
      file(CREATE_LINK ${source_folder}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()
  else()
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${source_folder} ${root}/${folder} SYMBOLIC)
  endif()

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${LAYER_DEPENDS})
  lume_warnings(${target})
endfunction()
