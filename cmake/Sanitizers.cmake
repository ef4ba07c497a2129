# Instrumented builds, each in a build tree of its own.
#
# TILVERN_SANITIZE: everything is built with AddressSanitizer and
# UndefinedBehaviorSanitizer (GCC or Clang). Undefined behaviour halts the
# program instead of being reported and passed over, so a test that runs into
# it fails.
#
# TILVERN_LIBFUZZER: everything is also instrumented for libFuzzer's coverage
# (Clang only), and the fuzz targets are linked with libFuzzer's own main.
# It implies TILVERN_SANITIZE.

option(TILVERN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TILVERN_LIBFUZZER "Instrument for libFuzzer and link the fuzz targets with it (Clang)" OFF)

if(TILVERN_LIBFUZZER)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TILVERN_LIBFUZZER needs Clang; configure with CXX=clang++")
  endif()
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles(
    "#include <cstddef>
     #include <cstdint>
     extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }"
    TILVERN_CLANG_LINKS_LIBFUZZER)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(NOT TILVERN_CLANG_LINKS_LIBFUZZER)
    message(FATAL_ERROR "TILVERN_LIBFUZZER: Clang cannot link libFuzzer; install libclang-rt-14-dev")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  set(TILVERN_SANITIZE ON)
endif()

# GCC leaves float-cast-overflow out of "undefined" (Clang has it in), and
# typed numbers become integers by such casts, so it is named. The standard
# library's assertions catch an index past the end of a container even where
# ASan cannot: one plane's array running on into the next plane of the same
# state is still inside one object.
if(TILVERN_SANITIZE)
  set(tilvern_sanitizers address,undefined,float-cast-overflow)
  add_compile_options(-fsanitize=${tilvern_sanitizers}
                      -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${tilvern_sanitizers})
endif()
