# The keys and addresses of a release. Set them with -D; the game reads them from game/services/build_config.h.
string(REPEAT 0 48 no_key)
set(TESK_ADVERT_KEY_ANDROID ${no_key} CACHE STRING "Advert application key on Android: 48 hexadecimal digits")
set(TESK_ADVERT_KEY_IOS ${no_key} CACHE STRING "Advert application key on iOS: 48 hexadecimal digits")

set(TESK_WALKTHROUGH_HOST guide.example.org CACHE STRING "Host of the walkthrough site")
set(TESK_BOARD_HOST board.example.org CACHE STRING "Host of the players' message board")
set(TESK_MAKER_HOST www.example.org CACHE STRING "Host of the maker's site, with the privacy policy")

set(store https://store.example.org)
set(TESK_STORE_PAGE_ANDROID ${store}/android/tesk CACHE STRING "This game in the Android store")
set(TESK_STORE_PAGE_IOS ${store}/ios/tesk CACHE STRING "This game in the iOS store")
set(TESK_OTHER_GAME_PAGE_ANDROID ${store}/android/other CACHE STRING "The maker's other game in the Android store")
set(TESK_OTHER_GAME_PAGE_IOS ${store}/ios/other CACHE STRING "The maker's other game in the iOS store")

configure_file(src/game/services/build_config.h.in generated/game/services/build_config.h @ONLY)
