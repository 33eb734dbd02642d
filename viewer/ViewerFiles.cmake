# The interactive page's own files, in the order the page needs them. The
# scripts are joined into one script of the page, inside one function scope
# (tools/preview/EmbedViewer.cmake), so each file holds the functions of one
# job and main.js, last, starts the page.
set(QUORLAN_VIEWER_SCRIPTS
  page-data.js program-text.js colouring.js toolpath-layer.js scene-view.js picker.js cutter-shape.js overlay.js
  move-panel.js text-panel.js playback.js measure.js legend-panel.js main.js)
list(TRANSFORM QUORLAN_VIEWER_SCRIPTS PREPEND ${CMAKE_CURRENT_LIST_DIR}/src/)
