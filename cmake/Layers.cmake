# The converter's layers, each a library of its own folder. A layer's include
# path is one folder of links to exactly the source folders it may use (its
# own and those below it), and the project's top folder is on no layer's
# path, so an include that runs upward names a file the compiler cannot find.
# Every header of a layer is also compiled on its own with that path, which
# holds headers to the same rule and keeps each one self-contained.

option(QUORLAN_CHECK_LAYER_HEADERS "Compile every layer header on its own with its layer's include path" ON)

# quorlan_add_layer(<folder> [NAME <name>] [SEES <folders below>...]
#                   [LINKS <libraries>...] [SKIP <subfolders>...] [SOURCES <files>...])
# makes the library quorlan_<name> (NAME defaults to the folder) from
# <folder>/**/*.cpp (an interface library when the folder has headers only).
# A folder may lie deeper in the tree (tools/preview/read, named preview_read),
# and SEES names folders the same way. SKIP leaves out subfolders that belong
# to another system (platform/win32 on Linux) or to a layer of their own;
# SOURCES adds files made at build time.
function(quorlan_add_layer layer)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME" "SEES;LINKS;SKIP;SOURCES")
  if(NOT arg_NAME)
    set(arg_NAME ${layer})
  endif()
  set(root ${PROJECT_BINARY_DIR}/layer-roots/${arg_NAME})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN ITEMS ${layer} ${arg_SEES})
    # A folder inside one that is linked already comes along with it.
    set(inside FALSE)
    foreach(other IN ITEMS ${layer} ${arg_SEES})
      string(FIND "${folder}/" "${other}/" at)
      if(at EQUAL 0 AND NOT folder STREQUAL other)
        set(inside TRUE)
      endif()
    endforeach()
    if(inside)
      continue()
    endif()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  set_property(GLOBAL PROPERTY QUORLAN_LAYER_ROOT_${arg_NAME} ${root})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer}/*.cpp)
  foreach(skipped IN LISTS arg_SKIP)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${layer}/${skipped}/")
  endforeach()
  list(APPEND sources ${arg_SOURCES})
  set(target quorlan_${arg_NAME})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PRIVATE ${root})
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${arg_LINKS})
  endif()

  if(QUORLAN_CHECK_LAYER_HEADERS)
    file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer}/*.h)
    foreach(skipped IN LISTS arg_SKIP)
      list(FILTER headers EXCLUDE REGEX "^${layer}/${skipped}/")
    endforeach()
    set(checks)
    foreach(header IN LISTS headers)
      set(check ${PROJECT_BINARY_DIR}/layer-header-checks/${header}.cpp)
      file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${header}\"\n")
      list(APPEND checks ${check})
    endforeach()
    if(checks)
      add_library(${target}_headers OBJECT ${checks})
      target_include_directories(${target}_headers PRIVATE ${root})
      target_link_libraries(${target}_headers PRIVATE ${target})
    endif()
  endif()
endfunction()

# The include path of a layer, for the tests that prove an upward include fails.
function(quorlan_layer_root layer out)
  get_property(root GLOBAL PROPERTY QUORLAN_LAYER_ROOT_${layer})
  set(${out} ${root} PARENT_SCOPE)
endfunction()
