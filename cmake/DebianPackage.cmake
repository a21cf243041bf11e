# `cpack -G DEB` in a build folder makes the kit's Debian package from what
# `cmake --install` installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "Tavix kit maintainers <maintainers@users.noreply.c-seed-5f232df2.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION interpreters)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tool kit for small GUI and automation scripts")
# The long description, below the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tavix runs scripts that draw, ask with dialogs, react to the mouse, keys,
menus and buttons, automate other programs' windows, use the clipboard and
do file chores; without a display it runs them headless for tests. The kit
also makes scripts into programs of their own (TVX_make, TVX_embd), edits
32 x 32 icons (ravelle), reports BMP sizes (dimension) and has a launcher
shell written in the language.")

# Staged with DESTDIR, so the install step sees the final prefix (menu
# entries name /usr/bin/...) and leaves the caches to dpkg's triggers.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# Depends: the libraries the programs link, as dpkg-shlibdeps finds them
# (the Qt libraries a made program loads when it opens a window among them),
# and the archivers the icon editor runs for ZIP archives.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's xcb platform plugin, which Qt loads (no program links it) for every
# window, is one of them too.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, zip, unzip")
# The fonts scripts name (Arial, Times, Courier), with their metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
# What RUN and the shell start for the programs old scripts name (a text
# editor for Notepad and Write, an image editor for Paintbrush) and xdg-open,
# which they fall back on; without them the kit says the program is missing.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gedit | mousepad | kate | gnome-text-editor, kolourpaint | mtpaint | gimp, xdg-utils")

# The programs are stripped; tavix and the shell (a runtime image) are
# installed as plain files, which stripping passes by: the build has already
# split their debugging information off (cmake/DebugInfo.cmake), and
# runtime images are made from tavix at the offsets read from it.
set(CPACK_STRIP_FILES ON)

# Debian's own files: the changelog and the copyright, in the documents'
# folder (installed by `cmake --install` too).
string(TIMESTAMP TAVIX_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(_changelog ${PROJECT_BINARY_DIR}/debian/changelog.Debian)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${_changelog} @ONLY)
add_custom_command(OUTPUT ${_changelog}.gz
  COMMAND gzip -9 -n -f -k ${_changelog}
  DEPENDS ${_changelog}
  VERBATIM)
add_custom_target(tavix_debian_changelog ALL DEPENDS ${_changelog}.gz)
install(FILES ${_changelog}.gz ${PROJECT_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
include(CPack)
