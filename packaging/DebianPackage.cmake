# The Debian package, tilvern_<version>_<arch>.deb, made by CPack from the
# install rules (scripts/package). It installs under /usr.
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
numbers, colour and character pickers, and raw 3680-byte screen files.")
set(CPACK_STRIP_FILES ON)

# tilvern_0.1.0_amd64.deb: the Debian way of naming it.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries' packages come from the program itself (dpkg-shlibdeps); the
# rest it loads by name at run time: Qt's platform plugins, which libqt6gui6
# only recommends, and the fonts it draws with (DejaVu Sans for the message
# boxes, which the toolkit writes in the desktop's sans-serif font). The PC
# text look's glyphs are built into the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core")

include(CPack)
