# The parts beside the editor: tests, fuzz targets, benchmarks. Each needs
# what the editor does not (GoogleTest, Qt Test, Google Benchmark), so each
# has a switch, AUTO by default:
#   AUTO  built where what it needs is found, else left out;
#   ON    built, and the configure fails when what it needs is missing;
#   OFF   left out.
# The configure output says which of them are built, and why.

# tilvern_part_switch(<switch> <description>): the cache entry <switch>.
function(tilvern_part_switch switch description)
  set(${switch} AUTO CACHE STRING "${description}: AUTO, ON or OFF")
  set_property(CACHE ${switch} PROPERTY STRINGS AUTO ON OFF)
endfunction()

# tilvern_part_wanted(<switch> <result>): whether to look for what the part
# needs at all, into <result>.
function(tilvern_part_wanted switch result)
  string(TOUPPER "${${switch}}" value)
  if(NOT value MATCHES "^(AUTO|ON|OFF|TRUE|FALSE|YES|NO|1|0)$")
    message(FATAL_ERROR "Tilvern: ${switch} is '${${switch}}'; it takes AUTO, ON or OFF.")
  endif()
  if(value STREQUAL "AUTO" OR ${switch})
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# tilvern_part_decide(<switch> <part> <result> [MISSING <what>...]): whether
# the part is built, into <result>, from its switch and what of its needs
# was not found; says so in the configure output.
function(tilvern_part_decide switch part result)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "MISSING")
  tilvern_part_wanted(${switch} wanted)
  string(TOUPPER "${${switch}}" value)
  list(JOIN arg_MISSING ", " missing)
  if(NOT wanted)
    set(built FALSE)
    message(STATUS "Tilvern: ${part}: not built (${switch}=${${switch}})")
  elseif(missing)
    if(value STREQUAL "AUTO")
      set(built FALSE)
      message(STATUS "Tilvern: ${part}: not built, for want of ${missing} "
                     "(-D${switch}=ON to require them)")
    else()
      message(FATAL_ERROR "Tilvern: ${part} were asked for (${switch}=${${switch}}), "
                          "but these were not found: ${missing}. Install them "
                          "(scripts/install-packages) or configure with -D${switch}=OFF.")
    endif()
  else()
    set(built TRUE)
    message(STATUS "Tilvern: ${part}: built")
  endif()
  set(${result} ${built} PARENT_SCOPE)
endfunction()
