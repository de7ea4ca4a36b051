# Run by cpack on each .deb it has just made (CPACK_POST_BUILD_SCRIPTS), before copying it
# to the package directory. CPack writes debian-binary, control.tar.gz and data.tar.gz as
# files, then puts them in the .deb's ar archive with their modes, which the umask of the
# build decides (rw-r--r-- under 022, rw-rw-r-- under 002). This gives every member the
# mode dpkg-deb gives it, 100644, so the package does not depend on the umask either.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE "${deb}" deb_size)
    file(READ "${deb}" magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${deb} is not an ar archive")
    endif()
    set(mode_file "${deb}.member-mode")
    file(WRITE "${mode_file}" "100644  ")
    # Each member: a 60-byte header (name 16, time 12, owner 6, group 6, mode 8, size 10,
    # "`\n"), then its data, padded to an even length.
    set(header 8)
    while(header LESS deb_size)
        file(READ "${deb}" fields OFFSET ${header} LIMIT 60)
        string(SUBSTRING "${fields}" 48 10 size)
        string(STRIP "${size}" size)
        if(NOT size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${deb}: no ar member header at byte ${header}")
        endif()
        string(SUBSTRING "${fields}" 40 8 mode)
        if(NOT mode STREQUAL "100644  ")
            math(EXPR mode_offset "${header} + 40")
            execute_process(COMMAND dd "if=${mode_file}" "of=${deb}" bs=1 "seek=${mode_offset}"
                                    count=8 conv=notrunc status=none
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()
        math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
    endwhile()
    file(REMOVE "${mode_file}")
endforeach()
