# Warnings on for all of our own code; -Werror only where asked, so that a
# newer compiler's new warning never breaks a user's build.
add_compile_options(-Wall -Wextra)
option(TAVIX_WERROR "Treat warnings as errors" OFF)
if(TAVIX_WERROR)
  add_compile_options(-Werror)
endif()
