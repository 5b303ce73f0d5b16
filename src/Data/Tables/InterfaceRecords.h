#pragma once

#include "Data/Tables/Record.h"

/// "messageinfo"
struct _tagRES_MESSAGEINFO {
    uint32_t id;
    TableText<256> text;
};

/// "keyword": banned words. Ids run from 1 to the row count.
struct _tagRES_KEYWORD {
    uint32_t id;
    TableText<64> word;
};

enum UISOUNDEFFECT_DATA : int32_t {
    kUiSoundLayout,  // the layout file that the row belongs to
    kUiSoundOpenEffect,
    kUiSoundCloseEffect,
    kUiSoundOpenMusic,
    kUiSoundCloseMusic,
    kUiSoundTouchEffect,
    kUiSoundSlotCount,
};

/// "ui_soundeffect". Ids run from 1 to the row count.
struct _tagRES_UI_SOUNDEFFECT {
    uint32_t id;
    SkippedColumn note;
    TableText<32> slots[kUiSoundSlotCount];
};

/// "loading"
struct _tagRES_LOADING_INFO {
    uint32_t id;
    uint32_t heroId;
    TableText<256> title;
    TableText<256> text;
};

/// "newbie_guide_param"
struct _tagRES_NEWBIE_GUIDE_PARAM {
    uint32_t id;
    TableText<128> name;
    float values[4];
};

/// "sdk": a distribution channel
struct _tagRES_SDK {
    uint32_t channelId;
    uint32_t useLogin;
    uint32_t usePay;  // 1 through the channel, 2 closed, otherwise on the web
    uint32_t useAutoLogin;
    TableText<32> name;
};
