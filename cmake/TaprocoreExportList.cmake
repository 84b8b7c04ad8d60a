# Files made from the one export list (include/taprocore_exports.h): a
# template that includes the list and expands it is run through the C
# preprocessor at build time, so the file always follows the list.
#   taprocore_expand_export_list(<template> <output>)
# adds the command that writes <output>; a target that lists <output> among
# its sources (or depends on it) has it remade when the list changes.
function(taprocore_expand_export_list template output)
  set(list_header ${PROJECT_SOURCE_DIR}/include/taprocore_exports.h)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_C_COMPILER} -E -P -x c -I${PROJECT_SOURCE_DIR}/include ${template} -o ${output}
    DEPENDS ${template} ${list_header}
    COMMENT "Expanding the export list into ${output}"
    VERBATIM)
endfunction()
