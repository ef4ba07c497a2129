# The floors: one library a folder, each seeing only the floors it links.
#
# A floor's headers are included by their path from the source root
# ("document/plane.h"), so the root itself cannot be a floor's include path:
# it would show every floor to every other. Instead each floor gets a view of
# its own in the build tree, a folder of links to its own folder and to the
# folders of the floors it links itself, and an include of any other floor
# fails to compile.
#
# The links are the one rule. The view is a private include path: it is
# never handed on to what links the floor, so linking a floor that links
# another shows the first and not the second. A floor whose headers include
# another floor's, and whatever includes those headers, links that floor
# itself.

# tilvern_floor(<target> <folder>...): <target> is the floor of the folders,
# named from the source root ("window/pictures"). The view is made once the
# folder's CMakeLists.txt has been read, so that every link made there
# counts, PUBLIC or PRIVATE. An interface library gets no view, having no
# sources, but what links it sees its folder.
function(tilvern_floor target)
  set_property(TARGET ${target} PROPERTY TILVERN_FLOOR_FOLDERS ${ARGN})
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    cmake_language(EVAL CODE "cmake_language(DEFER CALL tilvern_make_floor_view ${target})")
  endif()
endfunction()

# The folders of the floors among <target>'s own links, in <result>.
function(tilvern_linked_floor_folders target result)
  set(folders)
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(TARGET ${link})
      get_target_property(link_folders ${link} TILVERN_FLOOR_FOLDERS)
      if(link_folders)
        list(APPEND folders ${link_folders})
      endif()
    endif()
  endforeach()
  set(${result} ${folders} PARENT_SCOPE)
endfunction()

function(tilvern_make_floor_view target)
  get_target_property(own ${target} TILVERN_FLOOR_FOLDERS)
  tilvern_linked_floor_folders(${target} linked)
  # A folder inside one already seen ("window/pictures" in "window") is seen
  # with it.
  set(folders ${own} ${linked})
  list(REMOVE_DUPLICATES folders)
  set(outermost)
  foreach(candidate IN LISTS folders)
    set(inside FALSE)
    foreach(other IN LISTS folders)
      string(FIND "${candidate}" "${other}/" at)
      if(at EQUAL 0)
        set(inside TRUE)
      endif()
    endforeach()
    if(NOT inside)
      list(APPEND outermost ${candidate})
    endif()
  endforeach()
  set(view ${PROJECT_BINARY_DIR}/floors/${target})
  file(REMOVE_RECURSE ${view})
  foreach(seen IN LISTS outermost)
    get_filename_component(parent ${view}/${seen} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${seen} ${view}/${seen} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
endfunction()
