# The hardening a distribution builds its packages with (what
# dpkg-buildflags gives): position-independent executables, relocations
# made read-only and bound at start, a stack protector, and fortified libc
# calls where the build optimises (the sanitizer and fuzz builds check the
# same calls their own way).
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
add_compile_options(-fstack-protector-strong)
if(NOT TAVIX_SANITIZE AND NOT TAVIX_FUZZ)
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
add_link_options(-Wl,-z,relro -Wl,-z,now)
