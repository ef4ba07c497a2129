# TILVERN_DEBIAN_BUILD_FLAGS: everything is built with the flags Debian
# builds its own packages with, as dpkg-buildflags gives them, every
# hardening feature on (DEB_BUILD_MAINT_OPTIONS=hardening=+all): the stack
# protector, _FORTIFY_SOURCE's checked functions, a position-independent
# program, and full RELRO with BIND_NOW. The package preset sets it.
#
# dpkg-buildflags is asked here rather than the preset's environment
# trusted, so that the build's own re-runs of the configure, which see no
# preset, keep the same flags. It maps the source folder to "." in the debug
# information, as it does for a package built from its source folder.

option(TILVERN_DEBIAN_BUILD_FLAGS "Build with Debian's build flags (dpkg-buildflags, hardening=+all)"
       OFF)

if(TILVERN_DEBIAN_BUILD_FLAGS)
  find_program(TILVERN_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${TILVERN_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags
      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(debian_${kind} UNIX_COMMAND "${flags}")
  endforeach()
  # After the build type's own flags on the command line, so that Debian's
  # optimisation level is the one in force, as in Debian's own builds.
  add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS})
  add_link_options(${debian_LDFLAGS})
  message(STATUS "Tilvern: Debian's build flags: ${debian_CPPFLAGS} ${debian_CXXFLAGS}; "
                 "linking: ${debian_LDFLAGS}")
endif()
