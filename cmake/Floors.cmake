# The floors: one library a folder, each seeing only the floors below it.
#
# A floor's headers are included by their path from the source root
# ("document/plane.h"), so the root itself cannot be a floor's include path:
# it would show every floor to every other. Instead each floor gets a view of
# its own in the build tree, a folder of links to just the folders it may use,
# and an include that reaches up a floor fails to compile.

# tilvern_floor_view(<target> <folder> [SEES <folder>...]): the floor's include
# view, holding <folder> and the folders it SEES, as its public include path.
# Folders are named from the source root ("window/pictures").
function(tilvern_floor_view target folder)
  cmake_parse_arguments(PARSE_ARGV 2 floor "" "" "SEES")
  set(view ${PROJECT_BINARY_DIR}/floors/${target})
  file(REMOVE_RECURSE ${view})
  foreach(seen IN LISTS folder floor_SEES)
    get_filename_component(parent ${view}/${seen} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${seen} ${view}/${seen} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${view})
endfunction()
