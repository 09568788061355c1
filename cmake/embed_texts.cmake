# embed_data_file(target function path): compiles data/<path> into the target
# as EmbeddedTexts::<function>(), so the game reads it without any data path
# at run time.
function(embed_data_file target function path)
  set(script ${PROJECT_SOURCE_DIR}/cmake/embed_text_table.cmake)
  set(input ${PROJECT_SOURCE_DIR}/data/${path})
  string(REGEX REPLACE "\\.[^.]*$" ".cpp" generated ${path})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded/${generated})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DSOURCE=data/${path} -DOUTPUT=${output} -DFUNCTION=${function}
            -P ${script}
    DEPENDS ${input} ${script}
    COMMENT "Embedding ${path}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()

# embed_text_tables(target table...): each data/texts/<table>.tsv as
# EmbeddedTexts::<Table>() (snake_case becomes CamelCase).
function(embed_text_tables target)
  foreach(table ${ARGN})
    string(REPLACE "_" ";" parts ${table})
    set(function "")
    foreach(part ${parts})
      string(SUBSTRING ${part} 0 1 first)
      string(SUBSTRING ${part} 1 -1 rest)
      string(TOUPPER ${first} first)
      string(APPEND function ${first}${rest})
    endforeach()
    embed_data_file(${target} ${function} texts/${table}.tsv)
  endforeach()
endfunction()
