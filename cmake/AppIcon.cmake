# The program's icon has one design, packaging/'s SVG. Each fixed size is
# rendered from it at build time, for the installed icon theme (packaging/)
# and, at 16, 32 and 48 pixels, for the window's icon, whose pixels are built
# into the program (window/platform/): it needs no SVG plug-in, nor a PNG
# decoded, at start-up. The window system is handed every size of the
# window's icon at start-up, and all seven would add a tenth to the
# start-up's instructions.
#
# Included at the top, it sets for every folder below:
#   TILVERN_ICON_SIZES        the sizes rendered, in pixels
#   TILVERN_ICONS_DIR         where: <size>x<size>/<app id>.png
#   TILVERN_WINDOW_ICON_PNGS  the window's icon's pictures, smallest first
# and the target tilvern_icons, which renders them all.

find_program(TILVERN_RSVG_CONVERT rsvg-convert REQUIRED)

set(TILVERN_ICON_SIZES 16 24 32 48 64 128 256)
set(TILVERN_ICONS_DIR ${PROJECT_BINARY_DIR}/icons)
set(TILVERN_WINDOW_ICON_PNGS)

block(SCOPE_FOR VARIABLES PROPAGATE TILVERN_WINDOW_ICON_PNGS)
  set(icon_svg ${PROJECT_SOURCE_DIR}/packaging/${TILVERN_APP_ID}.svg)
  set(window_icon_sizes 16 32 48)
  set(icon_pngs)
  foreach(size IN LISTS TILVERN_ICON_SIZES)
    set(folder ${TILVERN_ICONS_DIR}/${size}x${size})
    set(png ${folder}/${TILVERN_APP_ID}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${TILVERN_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${icon_svg}
      DEPENDS ${icon_svg}
      COMMENT "Rendering the ${size} x ${size} icon"
      VERBATIM)
    list(APPEND icon_pngs ${png})
    if(size IN_LIST window_icon_sizes)
      list(APPEND TILVERN_WINDOW_ICON_PNGS ${png})
    endif()
  endforeach()
  add_custom_target(tilvern_icons ALL DEPENDS ${icon_pngs})
endblock()
