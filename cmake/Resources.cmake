# Completes the resource folder with the system's fonts, and links it beside the programs, where they look.

function(tesk_font name installed_name)
  find_file(TESK_FONT_${installed_name} ${installed_name} REQUIRED
    PATHS /usr/share/fonts
    PATH_SUFFIXES opentype/mplus truetype/droid truetype/noto truetype/nanum)
  configure_file(${TESK_FONT_${installed_name}} ${PROJECT_SOURCE_DIR}/assets/font/${name} COPYONLY)
endfunction()

tesk_font(mplus-1m-regular.ttf Mplus1-Regular.otf)
tesk_font(DroidSansFallback.ttf DroidSansFallbackFull.ttf)
tesk_font(cyrillic.ttf NotoSans-Regular.ttf)
tesk_font(arabic.ttf NotoSansArabic-Regular.ttf)
tesk_font(devanagari.ttf NotoSansDevanagari-Regular.ttf)
tesk_font(thai.ttf NotoSansThai-Regular.ttf)
tesk_font(hangul.ttf NanumBarunGothic.ttf)

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
