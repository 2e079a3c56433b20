# `cmake --install build --prefix FOLDER`. The game finds its resources relative to itself, so the folder can be
# moved afterwards; host::resourceFolder knows this layout.

install(TARGETS tesk DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/tesk)
install(FILES cmake/tesk.desktop DESTINATION share/applications)
install(FILES assets/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME tesk.png)
