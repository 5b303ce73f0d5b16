# The cipher of tables and saves. The client, the sandbox and the packer are built from the same values; a build with
# other values cannot read the files of this one.
set(MELQUIN_CIPHER_KEY 5c1e9a47d3b86f02e4719bc8a53d60f7 CACHE STRING "The file cipher's 16 key bytes, in hex")
set(MELQUIN_CIPHER_FIRST 0x6d3a91c5 CACHE STRING "The first word of the file cipher's key schedule")
set(MELQUIN_CIPHER_STEP 0xa45f27e3 CACHE STRING "The step of the file cipher's key schedule")

function(melquin_use_file_cipher source)
    string(LENGTH "${MELQUIN_CIPHER_KEY}" digits)
    if(NOT digits EQUAL 32 OR NOT MELQUIN_CIPHER_KEY MATCHES "^[0-9a-fA-F]+$")
        message(FATAL_ERROR "MELQUIN_CIPHER_KEY must be 32 hex digits")
    endif()
    string(REGEX REPLACE "(..)" "0x\\1," bytes ${MELQUIN_CIPHER_KEY})
    set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS MELQUIN_CIPHER_KEY=${bytes}
        MELQUIN_CIPHER_FIRST=${MELQUIN_CIPHER_FIRST} MELQUIN_CIPHER_STEP=${MELQUIN_CIPHER_STEP})
endfunction()
