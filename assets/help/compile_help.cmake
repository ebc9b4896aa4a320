# Runs chmcmd on the help project so that a failed compile leaves no help file behind, and
# records the digest of the file it made beside it: the game opens no other file. With
# STAGE_DIR, the project's folder is copied there with the shared STYLE_SHEET and compiled there.
get_filename_component(output_dir ${HELP_FILE} DIRECTORY)
file(REMOVE ${HELP_FILE} ${HELP_FILE}.sha256)
if(STAGE_DIR)
    get_filename_component(project_dir ${PROJECT_FILE} DIRECTORY)
    get_filename_component(project_name ${PROJECT_FILE} NAME)
    file(REMOVE_RECURSE ${STAGE_DIR})
    file(GLOB project_files ${project_dir}/*)
    file(COPY ${project_files} ${STYLE_SHEET} DESTINATION ${STAGE_DIR})
    set(PROJECT_FILE ${STAGE_DIR}/${project_name})
endif()
execute_process(
    COMMAND ${CHMCMD} ${PROJECT_FILE}
    WORKING_DIRECTORY ${output_dir}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
)
# chmcmd leaves an empty file behind when a page is missing.
if(NOT result EQUAL 0 OR NOT EXISTS ${HELP_FILE})
    file(REMOVE ${HELP_FILE})
    message(FATAL_ERROR "chmcmd failed (${result}):\n${output}")
endif()
file(SIZE ${HELP_FILE} size)
if(size EQUAL 0)
    file(REMOVE ${HELP_FILE})
    message(FATAL_ERROR "chmcmd wrote an empty help file:\n${output}")
endif()
file(SHA256 ${HELP_FILE} digest)
file(WRITE ${HELP_FILE}.sha256 "${digest}\n")
