# Strict warnings for every target of ours; float arithmetic must stay IEEE single
# precision where the log's numbers are computed, so fast-math is never allowed.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                    -fno-fast-math -ffp-contract=off)
if(FELLSTRIDE_WERROR)
  add_compile_options(-Werror)
  # g++ 12 at -O2 reports optionals of Qt strings as maybe uninitialized where
  # they are not; keep the warning visible without failing the build on it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-error=maybe-uninitialized)
  endif()
endif()

# A Release build is the one packaged: hardened as Debian builds its packages.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_compile_options(-fstack-protector-strong)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

if(FELLSTRIDE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(FELLSTRIDE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (CXX=clang++)")
  endif()
  # Coverage for libFuzzer only where the fuzz targets read (fuzz/CMakeLists.txt):
  # it slows every file it instruments.
  add_compile_options(-fsanitize=address,undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
