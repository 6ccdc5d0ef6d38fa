# Run by cpack on the staged files before it makes the package: Debian wants
# the man page compressed, and /usr/share/doc/grainsize to hold the copyright
# file and the changelog, compressed (gzip -9n, so the bytes do not depend on
# the time of the build).
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${staged}/${CPACK_GRAINSIZE_DOCDIR})

function(compress file)
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endfunction()

compress(${staged}/${CPACK_GRAINSIZE_MANDIR}/man1/grainsize.1)
file(COPY ${CPACK_GRAINSIZE_SOURCE_DIR}/packaging/copyright ${CPACK_GRAINSIZE_SOURCE_DIR}/packaging/changelog
     DESTINATION ${doc} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
compress(${doc}/changelog)
