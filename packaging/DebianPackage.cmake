# The Debian package, tilvern_<version>-<revision>_<arch>.deb, made by CPack
# from the install rules (scripts/package). It installs under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tilvern)
set(CPACK_PACKAGE_VENDOR "The Tilvern developers")
# The addresses stand in until the owners give theirs, as in the metainfo.
set(CPACK_PACKAGE_CONTACT "The Tilvern developers <developers@tilvern.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://tilvern.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the text-mode ending screens of a DOS game")
set(CPACK_PACKAGE_DESCRIPTION
    "Tilvern edits the 80 x 23 text-mode ending screens of a DOS game through a
zoomed view of coloured letter tiles, with six drawing tools driven by typed
numbers, colour and character pickers, and raw 3680-byte screen files.
tilvern-convert turns those screens into ANSI art, binary text, XBin, PC
text-mode pictures (PNG) or terminal text, and art into screens.")
set(CPACK_STRIP_FILES ON)

# The package's version is the top entry's of changelog.Debian: the
# project's version, and the revision of its packaging after a dash. With
# the revision it is the package of a release made apart from it, whose
# Debian changelog is changelog.Debian.gz; without one it would be a native
# Debian package, whose changelog is named changelog.gz.
file(STRINGS changelog.Debian changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^tilvern \\(([^-)]+)-([^)]+)\\) ")
  message(FATAL_ERROR "packaging/changelog.Debian starts with '${changelog_top}', "
                      "not 'tilvern (<version>-<revision>) ...'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog.Debian's top entry is of version ${CMAKE_MATCH_1}, "
                      "not of the project's ${PROJECT_VERSION}: give the release an entry")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

# tilvern_0.1.0-1_amd64.deb: the Debian way of naming it.
find_program(TILVERN_DPKG dpkg)
if(TILVERN_DPKG)
  execute_process(COMMAND ${TILVERN_DPKG} --print-architecture OUTPUT_VARIABLE architecture
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${architecture})
endif()
set(CPACK_DEBIAN_FILE_NAME
    "tilvern_${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries' packages come from the program itself (dpkg-shlibdeps); the
# rest it loads by name at run time: Qt's platform plugins, which libqt6gui6
# only recommends, and the fonts it draws with (DejaVu Sans for the message
# boxes, which the toolkit writes in the desktop's sans-serif font). The PC
# text look's glyphs are built into the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core")

include(CPack)
