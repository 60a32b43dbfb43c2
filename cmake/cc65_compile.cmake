# cl65 -c leaves its assembly beside the C source, where two builds of one
# source at once would write the same file; so C is compiled to assembly in
# the build tree, then assembled there.
#   vertex_tables_cc65_compile(<variable> <source> <object> <cl65 options...>)
# appends to <variable> the COMMAND lines that make <object> from <source>.
function(vertex_tables_cc65_compile variable source object)
  if(source MATCHES "[.]c$")
    list(APPEND ${variable} COMMAND ${VERTEX_TABLES_CL65} ${ARGN} -S -o ${object}.s ${source}
         COMMAND ${VERTEX_TABLES_CL65} -t sim6502 -c -o ${object} ${object}.s)
  else()
    list(APPEND ${variable} COMMAND ${VERTEX_TABLES_CL65} ${ARGN} -c -o ${object} ${source})
  endif()
  set(${variable} ${${variable}} PARENT_SCOPE)
endfunction()
