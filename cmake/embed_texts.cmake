# embed_text_tables(target table...): compiles data/texts/<table>.tsv into
# the target as EmbeddedTexts::<Table>() (snake_case becomes CamelCase), so
# the game reads its texts without any data path at run time.
function(embed_text_tables target)
  set(script ${PROJECT_SOURCE_DIR}/cmake/embed_text_table.cmake)
  foreach(table ${ARGN})
    string(REPLACE "_" ";" parts ${table})
    set(function "")
    foreach(part ${parts})
      string(SUBSTRING ${part} 0 1 first)
      string(SUBSTRING ${part} 1 -1 rest)
      string(TOUPPER ${first} first)
      string(APPEND function ${first}${rest})
    endforeach()
    set(input ${PROJECT_SOURCE_DIR}/data/texts/${table}.tsv)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/texts/${table}.cpp)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DFUNCTION=${function} -P ${script}
      DEPENDS ${input} ${script}
      COMMENT "Embedding texts ${table}.tsv"
      VERBATIM)
    target_sources(${target} PRIVATE ${output})
  endforeach()
endfunction()
