# Installing the program as a desktop program, and its Debian package (cpack -G DEB). The version
# is the project's and the application id (MORVELA_APP_ID) the program's, from src/app.
if(NOT MORVELA_BUILD_UI)
    return()
endif()

include(GNUInstallDirs)

set(MORVELA_MAINTAINER "The Morvela developers <developers@morvela.example>" CACHE STRING
    "Maintainer of the Debian package: name and e-mail address")

install(TARGETS morvela RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The notebook module where the program looks for it: ../lib/morvela/modules/ from its folder. A
# private module, not a library others link: no soname, not in the linker's path.
install(TARGETS morvela_notebook LIBRARY DESTINATION ${MORVELA_MODULE_DIR})

if(UNIX AND NOT APPLE)
    set(morvela_data_in ${PROJECT_SOURCE_DIR}/data)
    set(morvela_data_out ${PROJECT_BINARY_DIR}/data)
    set(morvela_icon_dir ${PROJECT_SOURCE_DIR}/src/ui/icon)

    configure_file(${morvela_data_in}/morvela.desktop.in
                   ${morvela_data_out}/${MORVELA_APP_ID}.desktop @ONLY)
    configure_file(${morvela_data_in}/morvela.metainfo.xml.in
                   ${morvela_data_out}/${MORVELA_APP_ID}.metainfo.xml @ONLY)
    configure_file(${morvela_data_in}/copyright.in ${morvela_data_out}/copyright @ONLY)
    configure_file(${morvela_data_in}/changelog.in ${morvela_data_out}/changelog @ONLY)
    configure_file(${morvela_data_in}/morvela.1.in ${morvela_data_out}/morvela.1 @ONLY)

    # Debian wants the change log and the manual page compressed at the highest level and without
    # a time stamp, so that the package is the same from one build to the next.
    find_program(MORVELA_GZIP gzip REQUIRED)
    set(morvela_gzipped)
    foreach(source ${morvela_data_out}/changelog ${morvela_data_out}/morvela.1)
        get_filename_component(name ${source} NAME)
        set(copy ${morvela_data_out}/gz/${name})
        add_custom_command(OUTPUT ${copy}.gz
            COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
            COMMAND ${MORVELA_GZIP} -9nf ${copy}
            DEPENDS ${source}
            VERBATIM)
        list(APPEND morvela_gzipped ${copy}.gz)
    endforeach()
    add_custom_target(morvela_packaging_data ALL DEPENDS ${morvela_gzipped})

    install(FILES ${morvela_data_out}/${MORVELA_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${morvela_data_out}/${MORVELA_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${morvela_icon_dir}/morvela.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
            RENAME ${MORVELA_APP_ID}.png)
    install(FILES ${morvela_icon_dir}/morvela.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${MORVELA_APP_ID}.svg)
    install(FILES ${morvela_data_out}/gz/morvela.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${morvela_data_out}/copyright ${morvela_data_out}/gz/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The Debian package. Windows and macOS get no package yet: theirs would need Qt's libraries
# deployed beside the program (windeployqt, macdeployqt).
if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_NAME morvela)
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
    set(CPACK_PACKAGE_VENDOR "The Morvela developers")
    set(CPACK_PACKAGE_CONTACT ${MORVELA_MAINTAINER})
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
        "quadratic equations solved step by step, as in an exercise book")
    # Lines of the long description stay under 80 characters, as Debian's tools show them as given.
    string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
        "Morvela solves quadratic equations a*x^2 + b*x + c = 0 and writes the"
        "solution out the way a pupil does in an exercise book: the equation restated"
        "with its numbers, the discriminant worked out term by term, each root as a"
        "fraction over a drawn fraction bar, the incomplete equations by their own"
        "methods with a drawn radical sign, and the trinomial factored as"
        "a(x - x1)(x - x2)."
        ""
        "The program's texts are in Russian.")
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_STRIP_FILES ON)

    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${MORVELA_MAINTAINER})
    set(CPACK_DEBIAN_PACKAGE_SECTION math)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MORVELA_SITE_URL})
    # The libraries come from dpkg-shlibdeps, the module's too; the fonts that stand in for the
    # designed faces are loaded by name and Qt's Russian texts by path, which it cannot see.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, qt6-translations-l10n")
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

    include(CPack)
endif()
