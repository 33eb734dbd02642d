# Writes a C++ source that holds the interactive page's files as string
# views, so quorlan-preview writes a self-contained page with no file beside
# it. Run as: cmake -DOUTPUT=<file.cpp> -DASSETS=<name=path;...> -P EmbedViewer.cmake
# Every file goes inside a <script> or <style> element of the page, so a
# file that could end that element early is refused here.
set(code "// Made by tools/preview/EmbedViewer.cmake from the files under viewer/; do not edit.\n")
string(APPEND code "#include \"tools/preview/page/ViewerAssets.h\"\n\nnamespace preview {\n")
foreach(asset IN LISTS ASSETS)
  string(REPLACE "=" ";" parts "${asset}")
  list(GET parts 0 name)
  list(GET parts 1 path)
  file(READ "${path}" content)
  string(TOLOWER "${content}" lower)
  foreach(forbidden "</script" "</style" "<!--" ")qrln\"")
    string(FIND "${lower}" "${forbidden}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${path} contains \"${forbidden}\", which cannot go inline into the page")
    endif()
  endforeach()
  # Pieces well below any compiler's limit for one literal.
  string(APPEND code "const std::string_view ${name}[] = {\n")
  string(LENGTH "${content}" length)
  set(at 0)
  while(at LESS length)
    string(SUBSTRING "${content}" ${at} 60000 piece)
    string(APPEND code "    R\"QRLN(${piece})QRLN\",\n")
    math(EXPR at "${at} + 60000")
  endwhile()
  string(APPEND code "};\n")
  string(APPEND code "const std::span<const std::string_view> ${name}Pieces{${name}};\n")
endforeach()
string(APPEND code "}  // namespace preview\n")
file(WRITE "${OUTPUT}.new" "${code}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
